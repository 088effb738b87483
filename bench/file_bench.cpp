// Cost of saving and opening a chart document file: 10 user layers, each with a tenth of
// the points and half as many processes (every kind, a mixing taking the end of the process
// before it as its second inlet). BM_*/5000 holds 5000 points and 2500 processes, /10000
// twice that: the pair shows how the cost grows.
//
//   BM_SaveFile     SaveDocumentFile: the stream, a temporary file, fsync, rename
//   BM_OpenFile     OpenDocumentFile: the file read, the stream read, the open step
//   BM_WriteStream  the stream alone, in memory
//   BM_ReadStream   reading the stream and the open step, in memory
//   BM_ParseStream  reading the stream into layers and objects alone, without the open step
//   BM_OpenFileOneLayer  BM_ReadStream with every point and process on one layer
//   BM_RestoreMovedPoint  bringing the document back to its snapshot before a point move
//                         (a chain's values differ only: restored in place)
//   BM_RestoreDeletedPoint  the same before a point was deleted (the layers differ: the
//                           document is rebuilt from the snapshot)
//
// Opening is dominated by the open step: every point computes its moist-air state and its
// isolines when it is attached, the points on several threads; the temperature search of
// the states in fog is most of it (the dew point and the wet bulb wait for a reader).
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "BenchDocument.h"

#include "file/DocumentFile.h"
#include "file/DocumentSnapshot.h"
#include "file/DocumentStream.h"

#include <benchmark/benchmark.h>

namespace {

void SetCounters(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_SaveFile(benchmark::State& state) {
    const auto document = BuildDocument(static_cast<int>(state.range(0)));
    const BenchFile file;
    for (auto _ : state) {
        if (SaveDocumentFile(*document, file.path))
            state.SkipWithError("the save failed");
    }
    SetCounters(state, std::filesystem::file_size(file.path));
}

void BM_OpenFile(benchmark::State& state) {
    const auto document = BuildDocument(static_cast<int>(state.range(0)));
    const BenchFile file;
    SaveDocumentFile(*document, file.path);
    for (auto _ : state) {
        OpenedDocument opened = OpenDocumentFile(file.path);
        if (!opened.document || !opened.dropped.empty())
            state.SkipWithError("the open failed or dropped processes");
        benchmark::DoNotOptimize(opened.document.get());
    }
    SetCounters(state, std::filesystem::file_size(file.path));
}

void BM_WriteStream(benchmark::State& state) {
    const auto document = BuildDocument(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = WriteDocumentStream(*document);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    SetCounters(state, size);
}

void BM_ReadStream(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes =
        WriteDocumentStream(*BuildDocument(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        OpenedDocument opened = ReadDocumentBytes(bytes);
        if (!opened.document)
            state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(opened.document.get());
    }
    SetCounters(state, bytes.size());
}

void BM_ParseStream(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes =
        WriteDocumentStream(*BuildDocument(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        DocumentStreamContents contents = ReadDocumentStream(bytes);
        benchmark::DoNotOptimize(contents.layers.size());
    }
    SetCounters(state, bytes.size());
}

BENCHMARK(BM_SaveFile)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteStream)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadStream)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The same documents with every point and process on one layer: linking a process finds
// its points by name among the layer's objects.
void BM_OpenFileOneLayer(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes =
        WriteDocumentStream(*BuildDocument(static_cast<int>(state.range(0)), 1));
    for (auto _ : state) {
        OpenedDocument opened = ReadDocumentBytes(bytes);
        if (!opened.document || !opened.dropped.empty())
            state.SkipWithError("the read failed or dropped processes");
        benchmark::DoNotOptimize(opened.document.get());
    }
    SetCounters(state, bytes.size());
}

BENCHMARK(BM_ParseStream)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFileOneLayer)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The end of process 250 of the first layer, and the snapshots before and after it moved (or,
// with deleted, after it was deleted with its processes).
struct EditedDocument {
    EditedDocument(int pointCount, bool deleted) : document(BuildDocument(pointCount)) {
        const auto& objects = document->GetActiveLayer()->GetObjects();
        auto* point = dynamic_cast<CAirPoint*>(std::next(objects.begin(), 501)->get());
        before = TakeDocumentSnapshot(*document);
        if (deleted) {
            document->ToggleSelection(point);
            document->DeleteSelected();
        } else {
            const PagePoint page = point->GetPagePosition();
            point->MoveTo(page.x + 20, page.y + 10);
            point->UpdateLinked();
        }
        after = TakeDocumentSnapshot(*document);
    }
    std::unique_ptr<CPsycharDoc> document;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
};

void RestoreBackAndForth(benchmark::State& state, bool deleted) {
    EditedDocument edited(static_cast<int>(state.range(0)), deleted);
    if (edited.before == edited.after) {
        state.SkipWithError("the edit changed nothing");
        return;
    }
    for (auto _ : state) {
        RestoreDocumentSnapshot(*edited.document, edited.before);
        state.PauseTiming();
        RestoreDocumentSnapshot(*edited.document, edited.after);
        state.ResumeTiming();
    }
    if (TakeDocumentSnapshot(*edited.document) != edited.after)
        state.SkipWithError("the restore was not exact");
}

void BM_RestoreMovedPoint(benchmark::State& state) {
    RestoreBackAndForth(state, false);
}

void BM_RestoreDeletedPoint(benchmark::State& state) {
    RestoreBackAndForth(state, true);
}

BENCHMARK(BM_RestoreMovedPoint)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreDeletedPoint)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
