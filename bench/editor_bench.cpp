// Costs of the editor's windows, in process, on the offscreen platform:
//
// - BM_StartToFirstPaintedChart: a main window with a new document, shown at 1280 x 860
//   and painted once, as the program starts (without loading the program itself).
// - BM_ChartRepaint: a repaint of the chart window that follows no change: the kept
//   picture is copied. Goal: well under 16 ms.
// - BM_ChartRedraw: a repaint after a hint that redraws the chart (hint 6, the active
//   layer changed): the page is drawn again through the document.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "ui/ChildFrame.h"
#include "ui/MainFrame.h"
#include "ui/PsycharView.h"
#include "ui/QtUiServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The application for the whole run, on the offscreen platform.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "editor_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> application;
    if (application)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(argc, argv);
}

struct ShownEditor {
    ShownEditor() {
        services.SetMainWindow(&frame, nullptr);
        frame.resize(1280, 860);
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
    EnsureApplication();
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

void BM_ChartRepaint(benchmark::State& state) {
    EnsureApplication();
    ShownEditor editor;
    const auto renders = editor.view->GetRenderCount();
    for (auto _ : state)
        editor.view->viewport()->repaint();
    if (editor.view->GetRenderCount() != renders)
        state.SkipWithError("a repaint drew the page again");
}
BENCHMARK(BM_ChartRepaint)->Unit(benchmark::kMillisecond);

void BM_ChartRedraw(benchmark::State& state) {
    EnsureApplication();
    ShownEditor editor;
    CPsycharDoc& document = editor.child->GetDocument();
    for (auto _ : state) {
        document.UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
        editor.view->viewport()->repaint();
    }
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMillisecond);

} // namespace
