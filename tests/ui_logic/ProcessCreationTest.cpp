#include "ChartInteractionFixture.h"

#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/ProcessParameters.h"
#include "resources/StringIds.h"
#include "support/RecordingDC.h"

#include <cmath>
#include <functional>

namespace {

// A page unit of the default page in chart coordinates, about 3.4e-5 kg/kg and 0.09 kJ/kg:
// the pointer and the end point are each rounded to one, so the worked figures hold
// within two of them.
constexpr double xTolerance = 7e-5;
constexpr double hTolerance = 0.2;
constexpr double tTolerance = 0.2;

// The start point of the worked figures: 30 °C and x = 0.012 (h = 60.87 kJ/kg).
constexpr double startX = 0.012;
constexpr double startT = 30.0;

class ProcessCreationTest : public ChartInteractionTest {
protected:
    // The start point does not count, so that the first proposed name is P1.
    ProcessCreationTest() {
        start = AddPointAt(startX, CAir::Enthalpy(startX, startT), "S");
        pointCounter = 0;
    }

    PagePoint At(double x, double t) const { return PageAt(x, CAir::Enthalpy(x, t)); }
    ChartState ToChartState(PagePoint point) const {
        ChartState state;
        document.GetCoordSystem()->PageToChart(point.x, point.y, state.x, state.h);
        return state;
    }
    CAirPoint* Point(const std::string& name) const {
        return dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject(name));
    }
    // Press on the point, drag through a few moves to the target and release there.
    void Drag(PagePoint from, PagePoint to) {
        Move(from);
        Press(from);
        for (int step = 1; step <= 4; ++step)
            Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}, true);
        machine.OnLeftButtonUp(to);
    }
    // The command with its dialog answered OK after the script ran on its model.
    void Prepare(ProcessType type) { machine.OnCreateProcess(type); }

    CAirPoint* start = nullptr;
};

} // namespace

TEST_F(ProcessCreationTest, EachKindFromPressToReleaseMeetsItsWorkedFigure) {
    struct Case {
        const char* what;
        ProcessType type;
        std::function<void(FakeProcessDialogs&)> answer;
        double pointerX, pointerT; // where the drag is released
        double endX, endH;         // the end point
        std::function<void(const CAirProcess&, const CAirPoint&)> check;
    };
    const auto heating = [](FakeProcessDialogs& d) { d.endPoint = [](EndPointDlgModel&) {}; };
    const Case cases[] = {
        {"heating to 45 °C", ProcessType::Heating, heating, startX, 45.0, startX,
         CAir::Enthalpy(startX, 45.0),
         [](const CAirProcess& process, const CAirPoint& end) {
             EXPECT_NEAR(end.air.t, 45.0, tTolerance);
             EXPECT_NEAR(process.GetParameter1(), 15.0, tTolerance);
         }},
        {"heating to 30.5 °C is at least 1 K", ProcessType::Heating, heating, startX, 30.5, startX,
         CAir::Enthalpy(startX, 31.0),
         [](const CAirProcess&, const CAirPoint& end) {
             EXPECT_NEAR(end.air.t, 31.0, tTolerance);
         }},
        {"cooling BF 0.1 to 8 °C below the dew point", ProcessType::Cooling,
         [](FakeProcessDialogs& d) {
             d.cooling = [](CoolingDlgModel& model) { model.Slider().SetPosition(10); };
         },
         0.005, 8.0, 0.007267, 28.59,
         [](const CAirProcess& process, const CAirPoint&) {
             EXPECT_DOUBLE_EQ(process.GetParameter1(), 0.1);
             EXPECT_NEAR(process.GetParameter2(), 8.0, 0.1);
         }},
        {"plain spraying Eo 0.95 with water at 12 °C", ProcessType::Spraying,
         [](FakeProcessDialogs& d) { d.spraying = [](SprayingDlgModel&) {}; }, 0.006, 12.0,
         0.009002, 35.71,
         [](const CAirProcess& process, const CAirPoint& end) {
             EXPECT_DOUBLE_EQ(process.GetParameter1(), 0.95);
             EXPECT_EQ(process.GetName(), "Spraying");
             // The water temperature is read back as the wet bulb of the end.
             EXPECT_NEAR(process.GetParameter2(), end.air.tWetBulb(), tTolerance);
         }},
        {"steam h'' 2675.25 to x 0.016", ProcessType::SteamInjection,
         [](FakeProcessDialogs& d) {
             d.steam = [](MoisteningDlgModel& model) {
                 model.SetText(MoisteningDlgModel::Enthalpy, "2675.25");
             };
         },
         0.016, 20.0, 0.016, 71.58,
         [](const CAirProcess& process, const CAirPoint&) {
             EXPECT_DOUBLE_EQ(process.GetParameter1(), 2675.25);
             EXPECT_NEAR(process.GetParameter2(), 0.004, xTolerance);
         }},
        {"polytropic follows the pointer", ProcessType::Polytropic,
         [](FakeProcessDialogs& d) { d.endPoint = [](EndPointDlgModel&) {}; }, 0.009, 20.0, 0.009,
         CAir::Enthalpy(0.009, 20.0),
         [](const CAirProcess& process, const CAirPoint& end) {
             EXPECT_EQ(process.GetName(), "Polytropic process");
             const double direction =
                 (end.air.h - CAir::Enthalpy(startX, startT)) / (end.air.x - startX);
             EXPECT_NEAR(process.GetParameter1(), direction, 1e-6 * std::abs(direction));
             EXPECT_NEAR(process.GetParameter2(), end.air.t - startT, 1e-9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case on the fixture's document, after the previous case's objects are gone.
        document.NewDocument();
        start = AddPointAt(startX, CAir::Enthalpy(startX, startT), "S");
        start->dryAirFlux = 1.5;
        pointCounter = 0;
        history.calls.clear();
        c.answer(processDialogs);
        Prepare(c.type);
        ASSERT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
        EXPECT_TRUE(machine.IsProcessChecked(c.type));
        Drag(start->GetPagePosition(), At(c.pointerX, c.pointerT));
        EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
        EXPECT_FALSE(machine.IsProcessChecked(c.type));
        CAirPoint* end = Point("P1");
        ASSERT_NE(end, nullptr);
        EXPECT_NEAR(end->air.x, c.endX, xTolerance);
        EXPECT_NEAR(end->air.h, c.endH, hTolerance);
        ASSERT_NE(end->inProcess, nullptr);
        const CAirProcess& process = *end->inProcess;
        EXPECT_EQ(process.GetType(), c.type);
        EXPECT_EQ(process.GetStartPoint(), start);
        EXPECT_EQ(start->outProcess, &process);
        EXPECT_EQ(end->dryAirFlux, 1.5);
        c.check(process, *end);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(history.calls,
                  (std::vector<std::string>{"begin Insert " + process.GetName(), "end"}));
        EXPECT_EQ(machine.GetNewProcess(), nullptr);
    }
}

TEST_F(ProcessCreationTest, WithATargetThePressAloneCreatesTheProcessThere) {
    start->dryAirFlux = 1.5;
    processDialogs.cooling = [](CoolingDlgModel& model) {
        model.target.use = true;
        model.target.valueText = "14"; // the first quantity: the temperature
    };
    Prepare(ProcessType::Cooling);
    const PagePoint from = start->GetPagePosition();
    Move(from);
    Press(from);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    CAirPoint* end = Point("P1");
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->air.t, 14.0, 1e-6); // exactly, not to the nearest page position
    EXPECT_LT(end->air.x, startX);
    ASSERT_NE(end->inProcess, nullptr);
    EXPECT_EQ(end->inProcess->GetStartPoint(), start);
    EXPECT_EQ(end->dryAirFlux, 1.5);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Insert Cooling", "end"}));
    // The release that follows changes nothing more; the cursor point is back.
    machine.OnLeftButtonUp(from);
    EXPECT_EQ(history.calls.size(), 2u);
    EXPECT_TRUE(services.GetMessages().empty());
}

TEST_F(ProcessCreationTest, ATargetTheStartCannotReachIsRefusedAndChangesNothing) {
    processDialogs.endPoint = [](EndPointDlgModel& model) {
        model.target.use = true;
        model.target.valueText = "25"; // below the start's 30 °C
    };
    Prepare(ProcessType::Heating);
    document.SetModifiedFlag(false);
    const PagePoint from = start->GetPagePosition();
    Move(from);
    Press(from);
    ASSERT_EQ(services.GetMessages().size(), 1u);
    // From S at 30 °C a heating reaches 31 °C up to the chart area's top edge.
    const std::string& text = services.GetMessages()[0].text;
    const std::string opening = "The process cannot end at 25.0 st.C from the point S.\n\n"
                                "From this point it reaches 31.0 st.C to ";
    EXPECT_EQ(text.substr(0, opening.size()), opening) << text;
    const std::string closing = " st.C.";
    EXPECT_EQ(text.substr(text.size() - closing.size()), closing) << text;
    EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(start->outProcess, nullptr);
    EXPECT_EQ(Point("P1"), nullptr);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
    // Still waiting for a start point.
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
}

TEST_F(ProcessCreationTest, TheDragShowsItsParameterAndTheCursorIsolinesAtTheEnd) {
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    Prepare(ProcessType::Heating);
    const PagePoint from = start->GetPagePosition();
    Move(from);
    Press(from);
    ASSERT_EQ(machine.GetMode(), ViewMode::ProcessStartedMode);
    // The pointer below the start temperature: the end stays 1 K above it.
    Move(At(startX, 20.0), true);
    ASSERT_EQ(machine.GetMode(), ViewMode::DragEndMode);
    EXPECT_EQ(host.cursor, ViewCursor::Process);
    EXPECT_EQ(services.GetStatusMessage(), "Temperature difference: 1.0 st. C.");
    // The cursor isolines are drawn at the constrained end, not at the pointer.
    EXPECT_TRUE(machine.IsCursorShown());
    EXPECT_NEAR(document.GetDiagramPoint()->air.t, 31.0, tTolerance);
    Move(At(startX, 40.0), true);
    EXPECT_EQ(services.GetStatusMessage(), "Temperature difference: 10.0 st. C.");

    // The rubber band is part of the overlay: not-XOR, 10 wide, from the start to the end.
    RecordingDC dc;
    machine.DrawOverlay(dc);
    const RecordingDC::Segment band{start->GetPagePosition(),
                                    machine.GetNewProcess()->GetEndPosition()};
    bool drawn = false;
    for (const RecordingDC::Call* call : dc.CallsOf(RecordingDC::CallKind::Line))
        drawn =
            drawn || (call->points == std::vector<PagePoint>{band.from, band.to} &&
                      call->state.rasterOp == RasterOp::NotXorPen && call->state.pen.width == 10);
    EXPECT_TRUE(drawn);

    // Outside the chart area the end and the status stay where they were.
    const PagePoint end = machine.GetNewProcess()->GetEndPosition();
    Move(OutsideChart(), true);
    EXPECT_EQ(machine.GetNewProcess()->GetEndPosition(), end);
    EXPECT_EQ(services.GetStatusMessage(), "Temperature difference: 10.0 st. C.");
    machine.OnLeftButtonUp(OutsideChart());
    ASSERT_NE(start->outProcess, nullptr);
    EXPECT_NEAR(start->outProcess->GetEndPoint()->air.t, 40.0, tTolerance);
    EXPECT_EQ(services.GetStatusMessage(), "");
}

TEST_F(ProcessCreationTest, MixingSeeksTheSecondInletAndSnapsToIt) {
    CAirPoint* second = AddPointAt(0.005, CAir::Enthalpy(0.005, 10.0), "S2");
    pointCounter = 0;
    start->dryAirFlux = 2.0;
    processDialogs.mixing = [](MixingDlgModel& model) {
        model.Slider().SetPosition(60);
        model.removeFog = false;
    };
    Prepare(ProcessType::Mixing);
    const PagePoint target = second->GetPagePosition();
    // Released 4 page units beside the second inlet: the band snapped onto it.
    Drag(start->GetPagePosition(), {target.x + 4, target.y - 3});
    CAirPoint* mixture = Point("P1");
    ASSERT_NE(mixture, nullptr);
    EXPECT_NEAR(mixture->air.x, 0.0092, xTolerance);
    EXPECT_NEAR(mixture->air.h, 45.59, hTolerance);
    const CAirProcess& mixing = *mixture->inProcess;
    EXPECT_EQ(mixing.GetSecondPoint(), second);
    EXPECT_EQ(second->outProcess, &mixing);
    EXPECT_DOUBLE_EQ(mixing.GetParameter1(), 0.6);
    // The set factor overwrites the second inlet's flux.
    EXPECT_NEAR(second->dryAirFlux, 2.0 / 0.6 * 0.4, 1e-12);
    EXPECT_NEAR(mixture->dryAirFlux, 2.0 / 0.6, 1e-12);
    EXPECT_EQ(Point("P2"), nullptr);
    EXPECT_EQ(second->GetDrawState(), CGrphObj::Normal);
}

// The cursor isolines follow the mixing line's end outside the chart area too, once the
// press on the start point was over it.
TEST_F(ProcessCreationTest, TheMixingLineKeepsItsCursorIsolinesOutsideTheChart) {
    processDialogs.mixing = [](MixingDlgModel&) {};
    Prepare(ProcessType::Mixing);
    Move(start->GetPagePosition());
    Press(start->GetPagePosition());
    Move(At(0.006, 20.0), true);
    ASSERT_EQ(machine.GetMode(), ViewMode::DragMixMode);
    const PagePoint insideEnd = machine.GetNewProcess()->GetEndPosition();
    Move(OutsideChart(), true);
    const PagePoint outsideEnd = machine.GetNewProcess()->GetEndPosition();
    ASSERT_NE(outsideEnd, insideEnd);
    EXPECT_TRUE(machine.IsCursorShown());
    const ChartState end = ToChartState(outsideEnd);
    EXPECT_NEAR(document.GetDiagramPoint()->air.x, end.x, 1e-9);
    EXPECT_NEAR(document.GetDiagramPoint()->air.h, end.h, 1e-9);
}

TEST_F(ProcessCreationTest, MixingFactorFromTheInletsFluxes) {
    CAirPoint* second = AddPointAt(0.005, CAir::Enthalpy(0.005, 10.0), "S2");
    pointCounter = 0;
    start->dryAirFlux = 2.0;
    second->dryAirFlux = 1.0;
    processDialogs.mixing = [](MixingDlgModel& model) {
        model.SetFactorMode(MixingDlgModel::CalculateFromFluxes);
        model.removeFog = false;
    };
    Prepare(ProcessType::Mixing);
    Drag(start->GetPagePosition(), second->GetPagePosition());
    CAirPoint* mixture = Point("P1");
    ASSERT_NE(mixture, nullptr);
    EXPECT_NEAR(mixture->inProcess->GetParameter1(), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(mixture->dryAirFlux, 3.0, 1e-12);
    EXPECT_EQ(second->dryAirFlux, 1.0);
    // The mixing state of the fluxes: two thirds of the way from the second inlet.
    EXPECT_NEAR(mixture->air.x, 0.005 + (startX - 0.005) * 2.0 / 3.0, xTolerance);
}

TEST_F(ProcessCreationTest, MixingIntoFogRemovesItIntoTheFogFreePoint) {
    // Warm humid air mixed with cold saturated air: the mixture lies in the fog region.
    CAirPoint* warm = AddPointAt(0.025, CAir::Enthalpy(0.025, 30.0), "W");
    const double coldX = document.GetDiagramPoint()->air.HumidityRatio(0.0, 1.0);
    CAirPoint* cold = AddPointAt(coldX, CAir::Enthalpy(coldX, 0.0), "C");
    pointCounter = 0;
    processDialogs.mixing = [](MixingDlgModel& model) {
        EXPECT_EQ(model.name, "P1");
        EXPECT_EQ(model.fogFreeName, "P2");
        EXPECT_TRUE(model.removeFog);
    };
    Prepare(ProcessType::Mixing);
    Drag(warm->GetPagePosition(), cold->GetPagePosition());
    CAirPoint* mixture = Point("P1");
    CAirPoint* fogFree = Point("P2");
    ASSERT_NE(mixture, nullptr);
    ASSERT_NE(fogFree, nullptr);
    EXPECT_NE(mixture->air.state, AirState::Unsaturated);
    EXPECT_NEAR(fogFree->air.x, mixture->air.xSat, 1e-4);
    EXPECT_NEAR(fogFree->air.h, mixture->air.hSat(), 0.2);
    ASSERT_NE(fogFree->inProcess, nullptr);
    EXPECT_EQ(fogFree->inProcess->GetType(), ProcessType::FogRemoving);
    EXPECT_EQ(fogFree->inProcess->GetName(), "Fog removing");
    EXPECT_EQ(fogFree->inProcess->GetStartPoint(), mixture);
    EXPECT_EQ(mixture->outProcess, fogFree->inProcess);
    // One step of the history for the mixing with its fog removal.
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Insert Mixing", "end"}));
}

TEST_F(ProcessCreationTest, AMixingReleasedOnNoFreeSecondInletMakesNothing) {
    CAirPoint* used = AddPointAt(0.006, CAir::Enthalpy(0.006, 15.0), "U");
    CAirPoint* other = AddPointAt(0.004, CAir::Enthalpy(0.004, 10.0), "O");
    auto heating = std::make_unique<CAirProcess>(ProcessType::Heating);
    heating->SetStartPoint(used);
    heating->TrackEnd(nullptr, At(0.006, 25.0));
    ASSERT_EQ(CompleteProcess(document, std::move(heating), "H", {}).error, CompletionError::None);
    document.SetModifiedFlag(false);
    const std::size_t objects = document.GetActiveLayer()->GetObjects().size();

    struct Case {
        const char* what;
        PagePoint release;
        std::size_t messages; // 20011 for a point that starts a process already
    };
    const Case cases[] = {
        {"empty chart", At(0.002, 40.0), 0},
        {"its own start", start->GetPagePosition(), 0},
        {"a point that starts a process", used->GetPagePosition(), 1},
    };
    processDialogs.mixing = [](MixingDlgModel&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        history.calls.clear();
        const std::size_t messagesBefore = services.GetMessages().size();
        Prepare(ProcessType::Mixing);
        Drag(start->GetPagePosition(), c.release);
        EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
        EXPECT_EQ(machine.GetNewProcess(), nullptr);
        EXPECT_EQ(document.GetActiveLayer()->GetObjects().size(), objects);
        EXPECT_EQ(start->outProcess, nullptr);
        EXPECT_FALSE(document.IsModified());
        EXPECT_TRUE(history.calls.empty());
        ASSERT_EQ(services.GetMessages().size(), messagesBefore + c.messages);
        if (c.messages) {
            EXPECT_EQ(services.GetMessages().back().text, LoadString(IDS_POINT_ALREADY_START));
        }
        EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
        EXPECT_EQ(used->GetDrawState(), CGrphObj::Normal);
    }
    EXPECT_EQ(other->outProcess, nullptr);
}

TEST_F(ProcessCreationTest, AStartPointThatStartsAProcessAlreadyIsRefused) {
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    Prepare(ProcessType::Heating);
    Drag(start->GetPagePosition(), At(startX, 40.0));
    ASSERT_NE(start->outProcess, nullptr);
    history.calls.clear();

    Prepare(ProcessType::Heating);
    Move(start->GetPagePosition());
    Press(start->GetPagePosition());
    ASSERT_FALSE(services.GetMessages().empty());
    EXPECT_EQ(services.GetMessages().back().text,
              "This point is already start point for air process.\n\n"
              "Point another existing point on the diagram.");
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
    EXPECT_EQ(machine.GetNewProcess(), nullptr);
    EXPECT_TRUE(history.calls.empty());
}

TEST_F(ProcessCreationTest, ReleasedWithoutAStartPointAsksWhetherToGoOn) {
    processDialogs.cooling = [](CoolingDlgModel&) {};
    const PagePoint empty = At(0.004, 40.0);

    services.QueueAnswer(MessageAnswer::Yes);
    Prepare(ProcessType::Cooling);
    Click(empty);
    ASSERT_EQ(services.GetMessages().size(), 1u);
    EXPECT_EQ(services.GetMessages()[0].text, LoadString(IDS_FIRST_POINT_NOT_FOUND));
    EXPECT_EQ(services.GetMessages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
    EXPECT_TRUE(machine.IsProcessChecked(ProcessType::Cooling));

    services.QueueAnswer(MessageAnswer::No);
    Click(empty);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_FALSE(machine.IsProcessChecked(ProcessType::Cooling));
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProcessCreationTest, EscZoomOrAnotherCommandDropsTheProcessCleanly) {
    struct Case {
        const char* what;
        std::function<void(ChartInteraction&)> command;
        ViewMode after;
    };
    const Case cases[] = {
        {"Esc", [](ChartInteraction& m) { m.OnSelectObject(); }, ViewMode::IdleMode},
        {"zoom", [](ChartInteraction& m) { m.OnZoomToolChanged(true); }, ViewMode::ZoomMode},
        {"another creation command",
         [](ChartInteraction& m) { m.OnCreateProcess(ProcessType::Polytropic); },
         ViewMode::AwaitStartMode},
    };
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool dragging : {false, true}) {
            history.calls.clear();
            Prepare(ProcessType::Heating);
            if (dragging) {
                Move(start->GetPagePosition());
                Press(start->GetPagePosition());
                Move(At(startX, 40.0), true);
                ASSERT_EQ(machine.GetMode(), ViewMode::DragEndMode);
                ASSERT_NE(services.GetStatusMessage(), "");
            }
            c.command(machine);
            // The drag's temperature difference went with the process.
            if (dragging) {
                EXPECT_EQ(services.GetStatusMessage(), "");
            }
            EXPECT_EQ(machine.GetMode(), c.after);
            EXPECT_EQ(machine.GetNewProcess(), nullptr);
            EXPECT_FALSE(machine.IsProcessChecked(ProcessType::Heating));
            EXPECT_TRUE(history.calls.empty());
            // A release after the command creates nothing.
            machine.OnLeftButtonUp(At(startX, 40.0));
            EXPECT_EQ(start->outProcess, nullptr);
            EXPECT_EQ(start->GetDrawState(), CGrphObj::Normal);
            machine.OnSelectObject();
            machine.OnZoomToolChanged(false);
        }
    }
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ProcessCreationTest, CancelLeavesThePreparedProcess) {
    processDialogs.spraying = [](SprayingDlgModel& model) { model.adiabatic = true; };
    Prepare(ProcessType::Spraying);
    EXPECT_EQ(machine.GetPendingProcess().typeName, "Spraying - adiabatic");
    // The cooling dialog cancelled: still waiting for the spraying's start.
    Prepare(ProcessType::Cooling);
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
    EXPECT_TRUE(machine.IsProcessChecked(ProcessType::Spraying));
    EXPECT_FALSE(machine.IsProcessChecked(ProcessType::Cooling));
    // From idle a cancelled dialog leaves idle.
    machine.OnSelectObject();
    Prepare(ProcessType::Cooling);
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
}

TEST_F(ProcessCreationTest, DialogsProposeFreeNames) {
    AddPointAt(0.006, 30.0, "P5");
    pointCounter = 4;
    std::string heatingName;
    processDialogs.endPoint = [&heatingName](EndPointDlgModel& model) { heatingName = model.name; };
    Prepare(ProcessType::Heating);
    EXPECT_EQ(heatingName, "P6");
    std::string mixingName, fogFreeName;
    processDialogs.mixing = [&](MixingDlgModel& model) {
        mixingName = model.name;
        fogFreeName = model.fogFreeName;
    };
    Prepare(ProcessType::Mixing);
    EXPECT_EQ(mixingName, "P6");
    EXPECT_EQ(fogFreeName, "P7");
}

TEST_F(ProcessCreationTest, ANameTakenMeanwhileGivesTheNextFreeName) {
    processDialogs.endPoint = [](EndPointDlgModel& model) { model.name = "E"; };
    Prepare(ProcessType::Heating);
    AddPointAt(0.004, 30.0, "E");
    Drag(start->GetPagePosition(), At(startX, 40.0));
    ASSERT_NE(start->outProcess, nullptr);
    const CAirPoint* end = start->outProcess->GetEndPoint();
    ASSERT_NE(end, nullptr);
    EXPECT_NE(end->GetName(), "E");
    EXPECT_EQ(services.GetStatusMessage(), "The name E has been taken meanwhile; the new point is "
                                           "named " +
                                               end->GetName() + ".");
}

class RoomProcessCreationTest : public ProcessCreationTest {
protected:
    void PrepareRoom() {
        processDialogs.room = [](RoomProcessDlgModel& model) {
            model.SetInputText(RoomProcessDlgModel::RoomHumidity, "50");
            model.SetInputText(RoomProcessDlgModel::RoomTemperature, "24");
            model.SetInputText(RoomProcessDlgModel::HeatGains, "5000");
            model.SetInputText(RoomProcessDlgModel::WetGains, "1000");
            model.SetInputText(RoomProcessDlgModel::InletTemperature, "16");
            model.name = "R";
        };
        machine.OnRoomProcess();
    }
};

TEST_F(RoomProcessCreationTest, TheClickedInletTakesTheSupplyStateAndTheRoomPointComes) {
    PrepareRoom();
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitRoomInletMode);
    EXPECT_TRUE(machine.IsRoomProcessChecked());
    Click(start->GetPagePosition());
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_FALSE(machine.IsRoomProcessChecked());
    EXPECT_NEAR(start->air.x, 0.008966, 5e-7);
    EXPECT_NEAR(start->air.h, 38.79, 0.005);
    EXPECT_NEAR(start->dryAirFlux, 0.6092, 5e-5);
    CAirPoint* room = Point("R");
    ASSERT_NE(room, nullptr);
    EXPECT_NEAR(room->air.x, 0.009422, 5e-7);
    EXPECT_NEAR(room->air.h, 48.14, 0.005);
    EXPECT_EQ(room->dryAirFlux, start->dryAirFlux);
    ASSERT_NE(room->inProcess, nullptr);
    EXPECT_EQ(room->inProcess->GetType(), ProcessType::Polytropic);
    EXPECT_EQ(room->inProcess->GetStartPoint(), start);
    EXPECT_TRUE(room->inProcess->IsRoomProcess());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Insert Room process", "end"}));
}

TEST_F(RoomProcessCreationTest, EditOnTheRoomProcessReopensItsDialogAndSolvesItAgain) {
    PrepareRoom();
    Click(start->GetPagePosition());
    CAirProcess* process = start->outProcess;
    ASSERT_NE(process, nullptr);
    machine.OnSelectObject();
    document.ToggleSelection(process);
    ASSERT_TRUE(machine.CanEditPoint());
    history.calls.clear();

    std::vector<std::string> shown;
    processDialogs.room = [&shown](RoomProcessDlgModel& model) {
        for (const auto input :
             {RoomProcessDlgModel::RoomHumidity, RoomProcessDlgModel::RoomTemperature,
              RoomProcessDlgModel::HeatGains, RoomProcessDlgModel::WetGains,
              RoomProcessDlgModel::InletTemperature})
            shown.push_back(model.GetInputText(input));
        shown.push_back(model.name);
        // The room point's own name is no refusal.
        EXPECT_FALSE(model.CheckOk(nullptr).has_value());
        model.SetInputText(RoomProcessDlgModel::HeatGains, "3000");
    };
    machine.OnEditPoint();
    EXPECT_EQ(shown, (std::vector<std::string>{"50", "24", "5000", "1000", "16", "R"}));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit Room process", "end"}));
    ASSERT_NE(process->GetRoomInputs(), nullptr);
    EXPECT_EQ(process->GetRoomInputs()->heatGains, 3000.0);
    CRoomProcess expected(document.settings.pointSettings.pressure);
    expected.SetInputs(*process->GetRoomInputs());
    EXPECT_EQ(start->dryAirFlux, expected.GetRequest().inletFlux);
    EXPECT_EQ(document.GetSelection(), nullptr);

    // Cancel leaves it as it is, and so does a process that is no room process.
    processDialogs.room = nullptr;
    history.calls.clear();
    machine.OnEditProcess(*process);
    process->SetRoomInputs(nullptr);
    machine.OnEditProcess(*process);
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(processDialogs.runs, 3);
}

TEST_F(RoomProcessCreationTest, AClickThatMissesEveryPointChangesNothing) {
    PrepareRoom();
    const std::size_t objects = document.GetActiveLayer()->GetObjects().size();
    Click(At(0.002, 40.0));
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_EQ(document.GetActiveLayer()->GetObjects().size(), objects);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(host.cursor, ViewCursor::Idle);
}

TEST_F(RoomProcessCreationTest, AnInletThatStartsAProcessIsRefused) {
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    Prepare(ProcessType::Heating);
    Drag(start->GetPagePosition(), At(startX, 40.0));
    document.SetModifiedFlag(false);
    history.calls.clear();
    const double x = start->air.x;
    PrepareRoom();
    Click(start->GetPagePosition());
    ASSERT_FALSE(services.GetMessages().empty());
    EXPECT_EQ(services.GetMessages().back().text, LoadString(IDS_POINT_ALREADY_START));
    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_EQ(start->air.x, x);
    EXPECT_EQ(Point("R"), nullptr);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
}

TEST_F(ProcessCreationTest, AnEditedFluxDownstreamOfAMixingStays) {
    // Outdoor S and return air mixed into M, heated to H; H edited to another state and
    // flux: the reshaped mixing must not carry its own flux back down over the new one.
    CAirPoint* returned = AddPointAt(0.0094, CAir::Enthalpy(0.0094, 24.0), "B");
    processDialogs.mixing = [](MixingDlgModel& model) {
        model.name = "M";
        model.removeFog = false;
        model.Slider().SetPosition(30);
    };
    Prepare(ProcessType::Mixing);
    Drag(start->GetPagePosition(), returned->GetPagePosition());
    CAirPoint* mixture = Point("M");
    ASSERT_NE(mixture, nullptr);
    processDialogs.endPoint = [](EndPointDlgModel& model) { model.name = "H"; };
    Prepare(ProcessType::Heating);
    Drag(mixture->GetPagePosition(), At(mixture->air.x, 35.0));
    CAirPoint* heated = Point("H");
    ASSERT_NE(heated, nullptr);

    machine.OnSelectObject();
    document.ToggleSelection(heated);
    dialogs.editPoint = [](AirPointEditDlgModel& model) {
        model.Boxes().SetText(PointParameterBoxes::Temperature, "33");
        model.Boxes().SetFluxMode(PointParameterBoxes::ByDryMass);
        model.Boxes().SetText(PointParameterBoxes::DryFlux, "0.5");
        return true;
    };
    machine.OnEditPoint();
    EXPECT_DOUBLE_EQ(heated->dryAirFlux, 0.5);
    EXPECT_DOUBLE_EQ(mixture->dryAirFlux, 0.5);
    EXPECT_NEAR(start->dryAirFlux + returned->dryAirFlux, 0.5, 1e-12);
}

TEST_F(ProcessCreationTest, AnUndoDuringTheDragTakesItsStatusTextAlong) {
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    Prepare(ProcessType::Heating);
    Move(start->GetPagePosition());
    Press(start->GetPagePosition());
    Move(At(startX, 40.0), true);
    ASSERT_NE(services.GetStatusMessage(), "");
    // Ctrl+Z with the button held: the undo rebuilds the layers and the process goes.
    machine.OnUpdate(HINT_REBUILD, nullptr);
    EXPECT_EQ(machine.GetNewProcess(), nullptr);
    EXPECT_EQ(services.GetStatusMessage(), "");
}

TEST_F(ProcessCreationTest, AProcessWhoseStartPointWentIsDropped) {
    // Pressed on the start point and released without a drag: the process waits while the
    // user deletes the point, or undoes, or activates another layer.
    const std::function<void(CPsycharDoc&, CAirPoint&)> removals[] = {
        [](CPsycharDoc& doc, CAirPoint& point) {
            doc.ToggleSelection(&point);
            doc.DeleteSelected();
        },
        [](CPsycharDoc& doc, CAirPoint&) { doc.UpdateAllViews(nullptr, HINT_CHART_REFIT); },
        [](CPsycharDoc& doc, CAirPoint&) { doc.UpdateAllViews(nullptr, HINT_ACTIVE_LAYER); },
    };
    processDialogs.endPoint = [](EndPointDlgModel&) {};
    for (const auto& remove : removals) {
        CAirPoint* point = AddPointAt(0.006, CAir::Enthalpy(0.006, 20.0), "D");
        Prepare(ProcessType::Heating);
        Click(point->GetPagePosition());
        ASSERT_EQ(machine.GetMode(), ViewMode::ProcessStartedMode);
        machine.OnUpdate(HINT_OBJECT_ADDED, nullptr); // other hints keep it
        ASSERT_NE(machine.GetNewProcess(), nullptr);
        remove(document, *point);
        machine.OnUpdate(HINT_REBUILD, nullptr);
        EXPECT_EQ(machine.GetNewProcess(), nullptr);
        EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
        // The drag that follows draws and creates nothing.
        Move(At(0.006, 30.0), true);
        machine.OnLeftButtonUp(At(0.006, 30.0));
        EXPECT_EQ(document.GetActiveLayer()->FindObject("P1"), nullptr);
        if (CGrphObj* left = document.GetActiveLayer()->FindObject("D")) {
            document.ClearSelection();
            document.ToggleSelection(left);
            document.DeleteSelected();
        }
    }
    EXPECT_TRUE(history.calls.empty());
}
