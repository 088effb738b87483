// Costs of the chart document on its hot paths:
//
// - BM_UpdateChartObjects: pushing every settings block of a new default document into its
//   system objects (diagram point, page, chart area, axes, coordinate system, grids and the
//   three isoline families), as after every options change. Goal: at most 1 ms median.
// - BM_DiagramPointFollowsCursor: the diagram point taking a new state as the cursor does
//   at every mouse move (GetSettings, new x and h, SetParams with the default cursor
//   isolines). The states walk over the chart area. Goal: at most 50 µs median.
// - BM_DrawLayers/N: drawing a document with N air points (default cursor isolines in each
//   stamp) into a device context that only counts calls, reported per object; two sizes
//   show that the cost grows linearly. BM_DrawLayersWithProcesses/N adds a chain of N - 1
//   heating processes through the N points, each linked as a file links it.
// - BM_AddPoints/N: adding N named points to the active layer of a new document, each
//   refused name checked first as AddPoint does. Adding is linear when /20000 takes at
//   most 2.3 times /10000.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/PsycharDoc.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// A screen device context that draws nothing and counts what it is asked to draw.
class CountingDC : public CDC {
public:
    void Polyline(std::span<const PagePoint> points) override { vertices += points.size(); }
    void PolyPolyline(std::span<const PagePoint> points, std::span<const int>) override {
        vertices += points.size();
    }
    void Rectangle(const PageRect&) override { ++shapes; }
    void Ellipse(const PageRect&) override { ++shapes; }
    void FillSolidRect(const PageRect&, COLORREF) override { ++shapes; }
    void FillPolygon(std::span<const PagePoint>, COLORREF, int) override { ++shapes; }
    void TextOut(int, int, std::string_view text) override { characters += text.size(); }
    PageSize GetTextExtent(std::string_view text) const override {
        const int height = std::abs(GetState().font.height);
        return {static_cast<int>(0.6 * height * static_cast<double>(text.size())), height};
    }
    int GetDpiX() const override { return 96; }
    int GetDpiY() const override { return 96; }
    DeviceSize GetPrintableSize() const override { return {1123, 794}; }
    PageSize DeviceToPageSize(int cx, int cy) const override {
        return {static_cast<int>(cx * 254.0 / 96.0 + 0.5),
                static_cast<int>(cy * 254.0 / 96.0 + 0.5)};
    }
    bool IsPrinting() const override { return false; }
    bool IsVectorExport() const override { return false; }

    std::size_t vertices = 0;
    std::size_t shapes = 0;
    std::size_t characters = 0;

protected:
    void DrawLine(PagePoint, PagePoint) override { ++vertices; }
};

void BM_UpdateChartObjects(benchmark::State& state) {
    CPsycharDoc document;
    document.NewDocument();
    for (auto _ : state) {
        document.UpdateChartObjects();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateChartObjects)->Unit(benchmark::kMicrosecond);

// States on a grid over the default EU chart: x 0 .. 0.03 kg/kg, h -20 .. 100 kJ/kg.
std::vector<std::pair<double, double>> CursorStates() {
    std::vector<std::pair<double, double>> states;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            states.emplace_back(0.002 * i, -20.0 + 7.5 * j);
    return states;
}

void BM_DiagramPointFollowsCursor(benchmark::State& state) {
    CPsycharDoc document;
    document.NewDocument();
    CAirPoint& cursor = *document.GetDiagramPoint();
    const auto states = CursorStates();
    std::size_t next = 0;
    for (auto _ : state) {
        PointSettings s;
        cursor.GetSettings(s);
        s.x = states[next].first;
        s.h = states[next].second;
        cursor.SetParams(s);
        benchmark::DoNotOptimize(cursor.GetIsolinePoints().data());
        next = (next + 1) % states.size();
    }
}
BENCHMARK(BM_DiagramPointFollowsCursor)->Unit(benchmark::kMicrosecond);

// A document with count points spread over x 0 .. 0.025 kg/kg and h 0 .. 80 kJ/kg, each
// drawing the default cursor isolines in its stamp.
void AddPoints(CPsycharDoc& document, int count) {
    const IsolineSet isolines = IsolineSet::FromWord(document.settings.pointSettings.isolineFlags);
    for (int i = 0; i < count; ++i) {
        const double x = 0.025 * (i % 50) / 50.0;
        const double h = 80.0 * (i / 50 % 20) / 20.0 + 0.01 * i;
        document.AddPoint(x, h, "P" + std::to_string(i + 1), isolines);
    }
}

// A heating from the point named start to the point named end, linked through its stored
// body as when a file is read.
void AddHeating(CLayer& layer, const std::string& start, const std::string& end) {
    ArchiveWriter body;
    body.WriteString("Heating");
    body.WriteInt32(static_cast<std::int32_t>(layerColor));
    body.WriteInt32(1);
    body.WriteInt32(static_cast<std::int32_t>(ProcessType::Heating));
    body.WriteString(start);
    body.WriteString(start);
    body.WriteString(end);
    body.WriteDouble(0.0);
    body.WriteDouble(0.0);
    body.WriteInt32(0);
    ArchiveReader reader(body.GetBytes(), {});
    auto process = std::make_unique<CAirProcess>();
    process->Load(reader, 1);
    CAirProcess* added = process.get();
    layer.AddObject(std::move(process));
    added->AttachToLayer(&layer);
}

void DrawRepeatedly(benchmark::State& state, CPsycharDoc& document, std::size_t objects) {
    const PageRect page = document.GetPageRect();
    CountingDC dc;
    for (auto _ : state) {
        document.DrawLayers(&dc, page);
        benchmark::DoNotOptimize(dc.vertices);
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(objects),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DrawLayers(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    CPsycharDoc document;
    document.NewDocument();
    AddPoints(document, count);
    DrawRepeatedly(state, document, document.GetActiveLayer()->GetObjects().size());
}
BENCHMARK(BM_DrawLayers)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DrawLayersWithProcesses(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    CPsycharDoc document;
    document.NewDocument();
    AddPoints(document, count);
    CLayer& layer = *document.GetActiveLayer();
    for (int i = 1; i < count; ++i)
        AddHeating(layer, "P" + std::to_string(i), "P" + std::to_string(i + 1));
    DrawRepeatedly(state, document, layer.GetObjects().size());
}
BENCHMARK(BM_DrawLayersWithProcesses)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_AddPoints(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<CPsycharDoc>();
        document->NewDocument();
        state.ResumeTiming();
        AddPoints(*document, count);
        state.PauseTiming();
        if (document->GetActiveLayer()->GetObjects().size() != static_cast<std::size_t>(count))
            state.SkipWithError("a point was refused");
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddPoints)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
