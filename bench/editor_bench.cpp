// Costs of the editor's windows, in process, on the offscreen platform:
//
// - BM_StartToFirstPaintedChart: a main window with a new document, shown at 1280 x 860
//   and painted once, as the program starts (without loading the program itself).
// - BM_ChartRepaint: a repaint of the chart window that follows no change: the kept
//   picture is copied. Goal: well under 16 ms.
// - BM_ChartRedraw: a repaint after a hint that redraws the chart (hint 6, the active
//   layer changed): the page is drawn again through the document.
//   Both run in a 1280 x 860 and in a 1920 x 1080 main window (the arguments).
// - BM_OpenDocumentMemory/LAYERS: opens a file of 10,000 points and 5,000 processes on 1 or
//   10 layers in the main window and paints it; the counters give the resident memory of
//   the whole process after it, and what the open added. With one layer the points tree
//   shows every point (only the active layer is shown). Run each alone, e.g.
//   --benchmark_filter=BM_OpenDocumentMemory/1/, so that no earlier benchmark's memory
//   counts.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PsycharView.h"
#include "ui/QtUiServices.h"

#include "BenchDocument.h"
#include "QtBenchmarkMain.h"
#include "file/DocumentFile.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// A value of /proc/self/status in megabytes ("VmRSS", "VmHWM"); 0 where it cannot be read.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == key + ":" && status >> kilobytes)
            return kilobytes / 1024.0;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

struct ShownEditor {
    explicit ShownEditor(QSize size = {1280, 860}) {
        services.SetMainWindow(&frame, nullptr);
        frame.resize(size);
        child = frame.NewDocument();
        frame.show();
        QApplication::processEvents();
        view = child->GetChartView();
        view->viewport()->repaint();
    }
    CQtUiServices services;
    CMainFrame frame;
    CChildFrame* child = nullptr;
    CPsycharView* view = nullptr;
};

void BM_StartToFirstPaintedChart(benchmark::State& state) {
    for (auto _ : state) {
        auto editor = std::make_unique<ShownEditor>();
        benchmark::DoNotOptimize(editor->view->GetRenderCount());
        // Closing the window is not part of the start.
        state.PauseTiming();
        editor.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaintedChart)->Unit(benchmark::kMillisecond);

QSize WindowSize(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void BM_ChartRepaint(benchmark::State& state) {
    ShownEditor editor(WindowSize(state));
    const auto renders = editor.view->GetRenderCount();
    for (auto _ : state)
        editor.view->viewport()->repaint();
    if (editor.view->GetRenderCount() != renders)
        state.SkipWithError("a repaint drew the page again");
}
BENCHMARK(BM_ChartRepaint)->Args({1280, 860})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_ChartRedraw(benchmark::State& state) {
    ShownEditor editor(WindowSize(state));
    CPsycharDoc& document = editor.child->GetDocument();
    for (auto _ : state) {
        document.UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
        editor.view->viewport()->repaint();
    }
}
BENCHMARK(BM_ChartRedraw)->Args({1280, 860})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_OpenDocumentMemory(benchmark::State& state) {
    const BenchFile file;
    if (SaveDocumentFile(*BuildDocument(10000, static_cast<int>(state.range(0))), file.path)) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<ShownEditor>(QSize(1920, 1080));
        editor->child->close();
        QApplication::processEvents();
        const double before = StatusMegabytes("VmRSS");
        state.ResumeTiming();

        CChildFrame* opened = editor->frame.OpenDocumentFile(QString::fromStdString(file.path));
        if (!opened) {
            state.SkipWithError("the document did not open");
            return;
        }
        QApplication::processEvents();
        opened->GetChartView()->viewport()->repaint();

        state.PauseTiming();
        const double resident = StatusMegabytes("VmRSS");
        state.counters["resident_MB"] = resident;
        state.counters["added_MB"] = resident - before;
        state.counters["peak_MB"] = StatusMegabytes("VmHWM");
        editor.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDocumentMemory)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithApplication<QApplication>(argc, argv);
}
