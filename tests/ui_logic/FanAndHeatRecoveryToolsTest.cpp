#include "ChartInteractionFixture.h"

#include "document/AirProcess.h"
#include "document/Fan.h"
#include "document/Layer.h"
#include "resources/StringIds.h"

#include <functional>

namespace {

// Outdoor air O at 0 °C and extract air E at 22 °C, 1 kg/s of dry air each (a new point's
// flux), on a chart view whose next proposed names are P1 and P2.
class FanAndHeatRecoveryToolsTest : public ChartInteractionTest {
protected:
    FanAndHeatRecoveryToolsTest() {
        O = AddPointAt(0.003, CAir::Enthalpy(0.003, 0.0), "O");
        E = AddPointAt(0.008, CAir::Enthalpy(0.008, 22.0), "E");
        pointCounter = 0;
    }
    CAirPoint* Point(const std::string& name) const {
        return dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject(name));
    }
    std::size_t ObjectCount() const { return document.GetActiveLayer()->GetObjects().size(); }
    void Drag(PagePoint from, PagePoint to) {
        Move(from);
        Press(from);
        for (int step = 1; step <= 4; ++step)
            Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}, true);
        machine.OnLeftButtonUp(to);
    }
    // A fan of 2000 W on O, made with the tool.
    CAirProcess* AddFan() {
        processDialogs.fan = [](FanDlgModel& model) { model.powerText = "2000"; };
        machine.OnFan();
        Click(O->GetPagePosition());
        return O->outProcess;
    }
    // A plate exchanger of eta_t 0.7 from O to E, made with the tool.
    CAirProcess* AddHeatRecovery() {
        processDialogs.heatRecovery = [](HeatRecoveryDlgModel& model) {
            model.temperatureEfficiency.SetText("0.7");
        };
        machine.OnHeatRecovery();
        Drag(O->GetPagePosition(), E->GetPagePosition());
        return O->outProcess;
    }

    // A press or release that makes nothing, and the message it shows (0: none).
    struct Refusal {
        const char* what;
        std::function<PagePoint()> where;
        int message;
    };
    CAirPoint* AddPointWithoutFlux() {
        CAirPoint* still = AddPointAt(0.005, CAir::Enthalpy(0.005, 10.0), "Z");
        still->dryAirFlux = 0.0;
        return still;
    }
    // After a try that made nothing: the view is idle, no object and no step came, and the
    // message with the string id was shown (none for 0).
    void ExpectNothingMade(std::size_t objects, std::size_t messages, int message) const {
        EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_TRUE(history.calls.empty());
        if (message == 0) {
            EXPECT_EQ(services.GetMessages().size(), messages);
        } else {
            ASSERT_EQ(services.GetMessages().size(), messages + 1);
            EXPECT_EQ(services.GetMessages().back().text, LoadString(message));
        }
    }

    CAirPoint* O = nullptr;
    CAirPoint* E = nullptr;
};

} // namespace

TEST_F(FanAndHeatRecoveryToolsTest, APressOnTheStartAddsTheFanAsOneStep) {
    std::string proposed;
    processDialogs.fan = [&proposed](FanDlgModel& model) {
        proposed = model.name;
        model.powerText = "2000";
    };
    machine.OnFan();
    EXPECT_EQ(proposed, "P1");
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
    EXPECT_TRUE(machine.IsFanChecked());
    EXPECT_FALSE(machine.IsProcessChecked(ProcessType::Heating));
    EXPECT_EQ(machine.GetPendingName(), "P1");
    Click(O->GetPagePosition());

    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_FALSE(machine.IsFanChecked());
    const CAirProcess* fan = O->outProcess;
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(fan->GetFanInputs(), nullptr);
    EXPECT_EQ(*fan->GetFanInputs(), (FanInputs{2000.0, 1.0}));
    const CAirPoint* end = fan->GetEndPoint();
    EXPECT_EQ(end, Point("P1"));
    EXPECT_EQ(end->air.x, O->air.x);
    EXPECT_NEAR(end->air.t - O->air.t, 2.0 / (CAir::cpa + CAir::cpv * O->air.x), 1e-9);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Insert Fan", "end"}));
}

TEST_F(FanAndHeatRecoveryToolsTest, AFanPressThatFindsNoFreePointWithAFluxMakesNothing) {
    CAirPoint* still = AddPointWithoutFlux();
    ASSERT_NE(AddFan(), nullptr);
    history.calls.clear();
    const Refusal cases[] = {
        {"the empty chart", [this] { return PageAt(0.012, 70.0); }, 0},
        {"a point without flux", [still] { return still->GetPagePosition(); },
         IDS_PROCESS_NEEDS_FLUX},
        {"a point that starts a process", [this] { return O->GetPagePosition(); },
         IDS_POINT_ALREADY_START},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t objects = ObjectCount();
        const std::size_t messages = services.GetMessages().size();
        processDialogs.fan = [](FanDlgModel&) {};
        machine.OnFan();
        Click(c.where());
        ExpectNothingMade(objects, messages, c.message);
    }
}

TEST_F(FanAndHeatRecoveryToolsTest, TheDragFromOutdoorToExtractMakesBothOutletsAsOneStep) {
    HeatRecoveryNames proposed;
    processDialogs.heatRecovery = [&proposed](HeatRecoveryDlgModel& model) {
        proposed = model.names;
        model.temperatureEfficiency.SetText("0.7");
    };
    machine.OnHeatRecovery();
    EXPECT_EQ(proposed.supply, "P1");
    EXPECT_EQ(proposed.exhaust, "P2");
    EXPECT_EQ(machine.GetMode(), ViewMode::AwaitStartMode);
    EXPECT_TRUE(machine.IsHeatRecoveryChecked());
    EXPECT_FALSE(machine.IsProcessChecked(ProcessType::Polytropic));
    Move(O->GetPagePosition());
    Press(O->GetPagePosition());
    Move(PageAt(0.006, 40.0), true);
    EXPECT_EQ(machine.GetMode(), ViewMode::DragMixMode);
    EXPECT_EQ(ObjectCount(), 2u) << "the line only is drawn";
    Move(E->GetPagePosition(), true);
    machine.OnLeftButtonUp(E->GetPagePosition());

    EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
    EXPECT_FALSE(machine.IsHeatRecoveryChecked());
    CAirPoint* S = Point("P1");
    CAirPoint* X = Point("P2");
    ASSERT_TRUE(S && X);
    ASSERT_EQ(O->outProcess, S->inProcess);
    ASSERT_TRUE(S->inProcess->IsHeatRecoverySupply());
    EXPECT_EQ(S->inProcess->GetRecoveryPartner(), X->inProcess);
    EXPECT_EQ(X->inProcess->GetStartPoint(), E);
    EXPECT_EQ(*S->inProcess->GetHeatRecovery(),
              (HeatRecoveryInputs{HeatRecoveryKind::Sensible, 0.7, 0.0}));
    EXPECT_NEAR(S->air.t, O->air.t + 0.7 * (E->air.t - O->air.t), 1e-9);
    EXPECT_EQ(S->air.x, O->air.x);
    EXPECT_EQ(ObjectCount(), 6u);
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Insert Heat recovery", "end"}));
}

TEST_F(FanAndHeatRecoveryToolsTest, AHeatRecoveryReleasedOffAFreeExtractWithAFluxMakesNothing) {
    CAirPoint* still = AddPointWithoutFlux();
    CAirPoint* started = AddPointAt(0.009, CAir::Enthalpy(0.009, 25.0), "F");
    processDialogs.fan = [](FanDlgModel&) {};
    machine.OnFan();
    Click(started->GetPagePosition());
    ASSERT_NE(started->outProcess, nullptr);
    history.calls.clear();
    const Refusal cases[] = {
        {"the empty chart", [this] { return PageAt(0.012, 70.0); }, 0},
        {"the outdoor point itself", [this] { return O->GetPagePosition(); }, 0},
        {"an extract without flux", [still] { return still->GetPagePosition(); },
         IDS_PROCESS_NEEDS_FLUX},
        {"an extract that starts a process", [started] { return started->GetPagePosition(); },
         IDS_POINT_ALREADY_START},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t objects = ObjectCount();
        const std::size_t messages = services.GetMessages().size();
        processDialogs.heatRecovery = [](HeatRecoveryDlgModel&) {};
        machine.OnHeatRecovery();
        Drag(O->GetPagePosition(), c.where());
        EXPECT_EQ(machine.GetNewProcess(), nullptr);
        EXPECT_EQ(O->outProcess, nullptr);
        ExpectNothingMade(objects, messages, c.message);
    }
}

TEST_F(FanAndHeatRecoveryToolsTest, AnImpossibleFanOrHeatRecoveryIsRefusedWithItsReason) {
    // A trickle of air: the fan would warm it by a million kelvin; the extract air cannot
    // warm a hundred times its flux of outdoor air by 70 % of the difference.
    CAirPoint* trickle = AddPointAt(0.005, CAir::Enthalpy(0.005, 10.0), "Z");
    trickle->dryAirFlux = 1e-6;
    E->dryAirFlux = 0.01;
    struct Case {
        const char* what;
        std::function<void()> draw;
        int message;
    };
    const Case cases[] = {
        {"a fan on a trickle",
         [&] {
             processDialogs.fan = [](FanDlgModel&) {};
             machine.OnFan();
             Click(trickle->GetPagePosition());
         },
         IDS_FAN_TOO_HOT},
        {"a heat recovery short of extract air",
         [&] {
             processDialogs.heatRecovery = [](HeatRecoveryDlgModel& model) {
                 model.temperatureEfficiency.SetText("0.7");
             };
             machine.OnHeatRecovery();
             Drag(O->GetPagePosition(), E->GetPagePosition());
         },
         IDS_EXTRACT_TOO_LITTLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t objects = ObjectCount();
        const std::size_t messages = services.GetMessages().size();
        history.calls.clear();
        c.draw();
        EXPECT_EQ(machine.GetMode(), ViewMode::IdleMode);
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(history.calls.back(), "abandon");
        ASSERT_EQ(services.GetMessages().size(), messages + 1);
        EXPECT_EQ(services.GetMessages().back().text, LoadString(c.message));
    }
}

TEST_F(FanAndHeatRecoveryToolsTest, EditOnAFanReopensItsDialogWithItsValues) {
    CAirProcess* fan = AddFan();
    ASSERT_NE(fan, nullptr);
    machine.OnSelectObject();
    document.ToggleSelection(fan);
    ASSERT_TRUE(machine.CanEditPoint());
    history.calls.clear();
    std::vector<std::string> shown;
    processDialogs.fan = [&shown](FanDlgModel& model) {
        shown = {model.name, model.powerText, model.shareText};
        model.powerText = "1000";
        model.name = "F";
    };
    machine.OnEditPoint();
    EXPECT_EQ(shown, (std::vector<std::string>{"P1", "2000", "1"}));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit Fan", "end"}));
    EXPECT_EQ(fan->GetFanInputs()->power, 1000.0);
    EXPECT_EQ(fan->GetEndPoint(), Point("F"));
    EXPECT_NEAR(fan->GetEndPoint()->air.t - O->air.t, 1.0 / (CAir::cpa + CAir::cpv * O->air.x),
                1e-9);
    EXPECT_EQ(document.GetSelection(), nullptr);

    // Cancel changes nothing, nor does a plain heating (which has no dialog to reopen).
    processDialogs.fan = nullptr;
    history.calls.clear();
    machine.OnEditProcess(*fan);
    fan->SetFanInputs(nullptr);
    document.ToggleSelection(fan);
    EXPECT_FALSE(machine.CanEditPoint());
    machine.OnEditProcess(*fan);
    EXPECT_TRUE(history.calls.empty());
    EXPECT_EQ(processDialogs.runs, 3);
}

TEST_F(FanAndHeatRecoveryToolsTest, EditOnEitherSideReopensTheHeatRecoveryDialog) {
    CAirProcess* supply = AddHeatRecovery();
    ASSERT_NE(supply, nullptr);
    CAirProcess* exhaust = supply->GetRecoveryPartner();
    machine.OnSelectObject();
    document.ToggleSelection(exhaust);
    ASSERT_TRUE(machine.CanEditPoint());
    history.calls.clear();
    std::vector<std::string> shown;
    processDialogs.heatRecovery = [&shown](HeatRecoveryDlgModel& model) {
        shown = {model.names.supply, model.names.exhaust, model.temperatureEfficiency.GetText()};
        EXPECT_EQ(model.kind, HeatRecoveryKind::Sensible);
        model.kind = HeatRecoveryKind::Enthalpy;
        model.humidityEfficiency.SetText("0.5");
        model.names.exhaust = "X";
    };
    machine.OnEditPoint();
    EXPECT_EQ(shown, (std::vector<std::string>{"P1", "P2", "0.7"}));
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Edit Heat recovery", "end"}));
    EXPECT_EQ(*supply->GetHeatRecovery(),
              (HeatRecoveryInputs{HeatRecoveryKind::Enthalpy, 0.7, 0.5}));
    const CAirPoint* S = supply->GetEndPoint();
    EXPECT_NEAR(S->air.x, O->air.x + 0.5 * (E->air.x - O->air.x), 1e-15);
    EXPECT_EQ(exhaust->GetEndPoint(), Point("X"));
}
