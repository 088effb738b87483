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
// - BM_PointerMove: one pointer move over the chart of a 1920 x 1080 window, from the
//   synthetic mouse event to the repainted window with the cursor isolines at their new
//   place (the kept picture and the overlay). Goal: at most 4 ms median.
// - BM_PointerMoveDrag: one pointer move while a point at the foot of a chain of 100
//   heating processes (every point with the cursor's isolines) is dragged in select mode,
//   repainted. Goal: at most 4 ms per move.
// - BM_PointerMoveDragHeatRecovery: one pointer move while the outdoor point of a winter
//   unit (outdoor -> heat recovery -> heating -> cooling -> fan -> room, the extract a point
//   of its own) is dragged in select mode, repainted; the release (outside the timing) lets
//   both outlets of the heat recovery and the chain after the supply outlet follow. Goal: at
//   most 4 ms per move.
// - BM_PointerMoveProcessDrag: one pointer move while the end of a new cooling (by-pass
//   factor 0.1, from 30 degC at x = 0.012) is dragged across the dew point in a 1920 x 1080
//   window: the constrained end, the drag's parameters and status text, and the repainted
//   window with the rubber band and the cursor isolines at the end. Goal: at most 4 ms
//   median.
// - BM_PointerMoveSelect: one pointer move in select mode over the active layer of the
//   document below (1,000 points and 500 processes hit-tested, none hit), repainted.
// - BM_UndoPointMove, BM_RedoPointMove: Edit > Undo (and Redo) of a point move in the
//   document of 10,000 points and 5,000 processes on 10 layers, until the window is
//   repainted: the document restored, the tree, the list and the chart rebuilt. Goal: at
//   most 50 ms median each.
// - BM_HundredUndoStepsMemory: what 100 point moves of that document keep in its history.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "chart/AxisCrdSys.h"
#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/CommandSet.h"
#include "ui/DocumentHistory.h"
#include "ui/MainFrame.h"
#include "ui/PsycharView.h"
#include "ui/QtUiServices.h"

#include "BenchDocument.h"
#include "QtBenchmarkMain.h"
#include "WeatherYear.h"
#include "chart/ZonePresets.h"
#include "file/DocumentFile.h"
#include "file/WeatherReader.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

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
        // The closed window is deleted later, by the event loop the editor runs and the
        // benchmark does not: deleted now, it holds none of the memory measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

void SendMouse(CPsycharView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QWidget* target = view.viewport();
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint ScreenAt(const ShownEditor& editor, double x, double h) {
    const PagePoint page = editor.child->GetDocument().GetCoordSystem()->ChartToPage(x, h);
    return editor.view->PageToScreen({page.x, page.y});
}

// One move a step, back and forth between a and b in hundredths of the way, as a pointer
// moves, the view repainted after each.
void MovePointerBackAndForth(benchmark::State& state, CPsycharView& view, QPoint a, QPoint b,
                             Qt::MouseButtons buttons) {
    int step = 0;
    for (auto _ : state) {
        const int offset = step % 200 < 100 ? step % 100 : 100 - step % 100;
        ++step;
        SendMouse(view, QEvent::MouseMove, a + (b - a) * offset / 100, Qt::NoButton, buttons);
        view.viewport()->repaint();
    }
}

void BM_PointerMove(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    const QPoint a = ScreenAt(editor, 0.008, 40.0);
    const QPoint b = ScreenAt(editor, 0.012, 50.0);
    MovePointerBackAndForth(state, *editor.view, a, b, Qt::NoButton);
    if (!editor.view->GetInteraction().IsCursorShown())
        state.SkipWithError("the cursor isolines were not shown");
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMillisecond);

// A year of weather shown on the document's chart and three zones on its active layer.
bool AddWeatherAndZones(CPsycharDoc& document) {
    const PointSettings& model = document.settings.pointSettings;
    WeatherImport year = ReadWeather(EpwYear(), {model.pressure, model.saturationOverIce});
    if (!year.data)
        return false;
    document.SetWeather(std::move(year.data));
    for (const char* id : {"en16798-II-heating", "en16798-II-cooling", "tc99-recommended"}) {
        const ZonePreset* preset = FindZonePreset(id);
        if (!preset ||
            !document.AddZone(*document.GetActiveLayer(),
                              Zone{std::string(id), RGB(0, 128, 0), preset->bounds, {}, {}}))
            return false;
        if (document.GetActiveLayer()->GetZones().back().outline.empty())
            return false;
    }
    return document.weather && document.weatherShown;
}

void BM_PointerMoveWeatherZones(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    if (!AddWeatherAndZones(editor.child->GetDocument())) {
        state.SkipWithError("the weather or the zones could not be added");
        return;
    }
    editor.view->viewport()->repaint();
    // Through the comfort zones and out of them.
    const QPoint a = ScreenAt(editor, 0.004, 30.0);
    const QPoint b = ScreenAt(editor, 0.012, 55.0);
    MovePointerBackAndForth(state, *editor.view, a, b, Qt::NoButton);
    if (!editor.view->GetInteraction().IsCursorShown())
        state.SkipWithError("the cursor isolines were not shown");
}
BENCHMARK(BM_PointerMoveWeatherZones)->Unit(benchmark::kMillisecond);

void BM_ChartRedrawWeatherZones(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    CPsycharDoc& document = editor.child->GetDocument();
    if (!AddWeatherAndZones(document)) {
        state.SkipWithError("the weather or the zones could not be added");
        return;
    }
    for (auto _ : state) {
        document.UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
        editor.view->viewport()->repaint();
    }
}
BENCHMARK(BM_ChartRedrawWeatherZones)->Unit(benchmark::kMillisecond);

void BM_PointerMoveDrag(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    CPsycharDoc& document = editor.child->GetDocument();
    // A chain of 100 heatings, each 0.4 K, from 20 degC at x = 0.006.
    constexpr int processCount = 100;
    CAirPoint* first = nullptr;
    CAirPoint* previous = nullptr;
    for (int i = 0; i <= processCount; ++i) {
        const double x = 0.006;
        CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, 20.0 + 0.4 * i),
                                             "P" + std::to_string(i + 1), {});
        if (previous) {
            auto heating = std::make_unique<CAirProcess>(ProcessType::Heating);
            heating->SetStartPoint(previous);
            heating->AttachEndPoint(point);
            document.GetActiveLayer()->AddObject(std::move(heating));
        } else {
            first = point;
        }
        previous = point;
    }
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    editor.view->GetInteraction().OnSelectObject();
    const PagePoint start = first->GetPagePosition();
    const QPoint from = editor.view->PageToScreen({start.x, start.y});
    SendMouse(*editor.view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(*editor.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*editor.view, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    editor.view->viewport()->repaint();
    // The points of the chain lie closer than the hit distance: the press takes the last
    // one drawn there.
    const auto* dragged =
        dynamic_cast<const CAirPoint*>(editor.view->GetInteraction().GetHovered());
    if (dragged == nullptr) {
        state.SkipWithError("no point under the press");
        return;
    }
    const PagePoint draggedFrom = dragged->GetPagePosition();
    int step = 0;
    for (auto _ : state) {
        const int offset = 1 + (step % 200 < 100 ? step % 100 : 100 - step % 100);
        ++step;
        SendMouse(*editor.view, QEvent::MouseMove, from + QPoint(offset, -offset / 2), Qt::NoButton,
                  Qt::LeftButton);
        editor.view->viewport()->repaint();
    }
    if (editor.view->GetInteraction().GetMode() != ViewMode::MoveMode ||
        dragged->GetPagePosition() == draggedFrom)
        state.SkipWithError("the point was not dragged");
    SendMouse(*editor.view, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PointerMoveDrag)->Unit(benchmark::kMillisecond);

void BM_PointerMoveDragHeatRecovery(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    CPsycharDoc& document = editor.child->GetDocument();
    const CAir& air = document.GetDiagramPoint()->air;
    const auto add = [&document](const char* name, double x, double t) {
        CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, t), name, {});
        point->dryAirFlux = 1.0;
        return point;
    };
    const auto connect = [&document](ProcessType type, CAirPoint* from, CAirPoint* to,
                                     double parameter1 = 0.0, double parameter2 = 0.0) {
        auto process = std::make_unique<CAirProcess>(type);
        process->SetParameter1(parameter1);
        process->SetParameter2(parameter2);
        process->SetStartPoint(from);
        process->AttachEndPoint(to);
        document.GetActiveLayer()->AddObject(std::move(process));
    };
    CAirPoint* outdoor = add("O", air.HumidityRatio(-10.0, 0.8), -10.0);
    CAirPoint* extract = add("E", air.HumidityRatio(22.0, 0.4), 22.0);
    const CompletedProcess recovery = CompleteHeatRecovery(
        document, *outdoor, *extract, {"S", "X"}, {HeatRecoveryKind::Sensible, 0.75, 0.0}, {});
    CAirPoint* supply = recovery.endPoint;
    CAirPoint* heated = add("H", supply->air.x, 22.0);
    connect(ProcessType::Heating, supply, heated);
    CAirPoint* cooled = add("C", supply->air.x, 20.0);
    connect(ProcessType::Cooling, heated, cooled, 0.1, 5.0);
    const CompletedProcess fan = CompleteFan(document, *cooled, "F", {2000.0, 1.0}, {});
    if (recovery.error != CompletionError::None || fan.error != CompletionError::None) {
        state.SkipWithError("the unit could not be built");
        return;
    }
    connect(ProcessType::Polytropic, fan.endPoint, add("R", 0.006, 24.0));
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    editor.view->GetInteraction().OnSelectObject();
    const PagePoint start = outdoor->GetPagePosition();
    const QPoint from = editor.view->PageToScreen({start.x, start.y});
    SendMouse(*editor.view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(*editor.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*editor.view, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    editor.view->viewport()->repaint();
    const double supplyBefore = supply->air.h;
    int step = 0;
    for (auto _ : state) {
        const int offset = 1 + (step % 200 < 100 ? step % 100 : 100 - step % 100);
        ++step;
        SendMouse(*editor.view, QEvent::MouseMove, from + QPoint(offset / 2, -offset), Qt::NoButton,
                  Qt::LeftButton);
        editor.view->viewport()->repaint();
    }
    if (editor.view->GetInteraction().GetMode() != ViewMode::MoveMode ||
        outdoor->GetPagePosition() == start)
        state.SkipWithError("the outdoor point was not dragged");
    // The release lets the unit follow the outdoor point.
    SendMouse(*editor.view, QEvent::MouseButtonRelease, from + QPoint(20, -40), Qt::LeftButton,
              Qt::NoButton);
    if (supply->air.h == supplyBefore)
        state.SkipWithError("the supply outlet did not follow");
}
BENCHMARK(BM_PointerMoveDragHeatRecovery)->Unit(benchmark::kMillisecond);

void BM_PointerMoveProcessDrag(benchmark::State& state) {
    ShownEditor editor(QSize(1920, 1080));
    CPsycharDoc& document = editor.child->GetDocument();
    CAirPoint* start = document.AddPoint(0.012, CAir::Enthalpy(0.012, 30.0), "S", {});
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, start);
    // Insert > Cooling, its dialog accepted as it opens.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    editor.frame.GetCommands().Get(ID_COOLING)->trigger();
    const PagePoint startPage = start->GetPagePosition();
    const QPoint from = editor.view->PageToScreen({startPage.x, startPage.y});
    SendMouse(*editor.view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(*editor.view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Down the temperatures, from above the dew point (16.6 degC) to well below it.
    const QPoint a = ScreenAt(editor, 0.012, CAir::Enthalpy(0.012, 22.0));
    const QPoint b = ScreenAt(editor, 0.006, CAir::Enthalpy(0.006, 6.0));
    SendMouse(*editor.view, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
    editor.view->viewport()->repaint();
    MovePointerBackAndForth(state, *editor.view, a, b, Qt::LeftButton);
    const ChartInteraction& interaction = editor.view->GetInteraction();
    if (interaction.GetMode() != ViewMode::DragEndMode || !interaction.IsCursorShown())
        state.SkipWithError("the cooling's end was not dragged");
    SendMouse(*editor.view, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PointerMoveProcessDrag)->Unit(benchmark::kMillisecond);

// The editor with the benchmark document of 10,000 points and 5,000 processes on 10 layers
// opened from its file, and the moves of its points as the chart view makes them: one step
// of the document's history from the press to the release.
struct OpenLargeDocument {
    OpenLargeDocument() {
        if (SaveDocumentFile(*BuildDocument(10000), file.path))
            return;
        editor.child->close();
        QApplication::processEvents();
        window = editor.frame.OpenDocumentFile(QString::fromStdString(file.path));
        QApplication::processEvents();
        if (window)
            window->GetChartView()->viewport()->repaint();
    }
    CPsycharDoc& Document() const { return window->GetDocument(); }
    DocumentHistory& History() const { return DocumentHistory::Of(Document()); }
    // Moves the end of process n of the active layer by a few page units; its chain follows.
    void MovePoint(int n) {
        const auto& objects = Document().GetActiveLayer()->GetObjects();
        auto* point = dynamic_cast<CAirPoint*>(std::next(objects.begin(), 2 * n + 1)->get());
        History().BeginEdit("Move " + point->GetName());
        const PagePoint page = point->GetPagePosition();
        point->MoveTo(page.x + 20, page.y + 10);
        point->UpdateLinked();
        History().EndEdit();
    }
    void Repaint() const { window->GetChartView()->viewport()->repaint(); }

    const BenchFile file;
    ShownEditor editor{QSize(1920, 1080)};
    CChildFrame* window = nullptr;
};

void BM_UndoPointMove(benchmark::State& state) {
    OpenLargeDocument open;
    if (!open.window) {
        state.SkipWithError("the document did not open");
        return;
    }
    open.MovePoint(250);
    for (auto _ : state) {
        open.History().Undo();
        open.Repaint();
        state.PauseTiming();
        open.History().Redo();
        state.ResumeTiming();
    }
    if (open.History().GetStepCount() != 1 || !open.History().CanUndo())
        state.SkipWithError("the move was not undone and redone");
}
BENCHMARK(BM_UndoPointMove)->Unit(benchmark::kMillisecond);

void BM_PointerMoveSelect(benchmark::State& state) {
    OpenLargeDocument open;
    if (!open.window) {
        state.SkipWithError("the document did not open");
        return;
    }
    CPsycharView& view = *open.window->GetChartView();
    view.GetInteraction().OnSelectObject();
    const PagePoint a = open.Document().GetCoordSystem()->ChartToPage(0.05, 60.0);
    const QPoint from = view.PageToScreen({a.x, a.y});
    MovePointerBackAndForth(state, view, from, from + QPoint(100, 0), Qt::NoButton);
}
BENCHMARK(BM_PointerMoveSelect)->Unit(benchmark::kMillisecond);

void BM_RedoPointMove(benchmark::State& state) {
    OpenLargeDocument open;
    if (!open.window) {
        state.SkipWithError("the document did not open");
        return;
    }
    open.MovePoint(250);
    for (auto _ : state) {
        state.PauseTiming();
        open.History().Undo();
        state.ResumeTiming();
        open.History().Redo();
        open.Repaint();
    }
    if (open.History().GetStepCount() != 1 || !open.History().CanUndo())
        state.SkipWithError("the move was not undone and redone");
}
BENCHMARK(BM_RedoPointMove)->Unit(benchmark::kMillisecond);

// 100 moves of points of the large document, each a step of its history: the counters give
// what the history holds (the steps and the stream of the present) and what the process
// added to its resident memory. Run it alone, as BM_OpenDocumentMemory.
void BM_HundredUndoStepsMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        OpenLargeDocument open;
        if (!open.window) {
            state.SkipWithError("the document did not open");
            return;
        }
        const double before = StatusMegabytes("VmRSS");
        state.ResumeTiming();
        for (int step = 0; step < 100; ++step)
            open.MovePoint(step * 4);
        state.PauseTiming();
        state.counters["steps"] = open.History().GetStepCount();
        state.counters["history_MB"] =
            static_cast<double>(open.History().GetMemorySize()) / (1024.0 * 1024.0);
        state.counters["added_MB"] = StatusMegabytes("VmRSS") - before;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredUndoStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithApplication<QApplication>(argc, argv);
}
