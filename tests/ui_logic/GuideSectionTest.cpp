#include "ui/logic/GuideSection.h"

#include "ChartInteractionFixture.h"

#include <functional>

namespace {

class GuideSectionTest : public ChartInteractionTest {
protected:
    GuideSectionTest() {
        start = AddPointAt(0.008, 40.0, "S");
        processDialogs.endPoint = [](EndPointDlgModel&) {};
        processDialogs.cooling = [](CoolingDlgModel&) {};
        processDialogs.spraying = [](SprayingDlgModel&) {};
        processDialogs.steam = [](MoisteningDlgModel&) {};
        processDialogs.mixing = [](MixingDlgModel&) {};
        processDialogs.room = [](RoomProcessDlgModel& model) {
            model.SetInputText(RoomProcessDlgModel::RoomTemperature, "24");
            model.SetInputText(RoomProcessDlgModel::RoomHumidity, "50");
            model.SetInputText(RoomProcessDlgModel::InletTemperature, "16");
        };
        processDialogs.fan = [](FanDlgModel&) {};
        processDialogs.heatRecovery = [](HeatRecoveryDlgModel&) {};
    }
    // Pressed on the start point and dragged away from i
    void DragFromStart() {
        Move(start->GetPagePosition());
        Press(start->GetPagePosition());
        Move(PageAt(0.006, 30.0), true);
    }

    CAirPoint* start = nullptr;
};

} // namespace

TEST_F(GuideSectionTest, F1OpensTheSectionOfWhatTheMouseDoes) {
    struct Case {
        const char* section;
        ZoomTool zoomTool;
        ViewMode mode;
        std::function<void()> setup;
    };
    const auto prepare = [this](ProcessType type) {
        return [this, type] { machine.OnCreateProcess(type); };
    };
    const auto drag = [this](ProcessType type) {
        return [this, type] {
            machine.OnCreateProcess(type);
            DragFromStart();
        };
    };
    const Case cases[] = {
        {"properties", ZoomTool::NoZoom, ViewMode::IdleMode, [] {}},
        {"zoom", ZoomTool::ZoomInTool, ViewMode::IdleMode, [] {}},
        {"zoom", ZoomTool::ZoomOutTool, ViewMode::ZoomMode,
         [this] { machine.OnZoomToolChanged(true); }},
        {"points", ZoomTool::NoZoom, ViewMode::SelectMode, [this] { machine.OnSelectObject(); }},
        {"points", ZoomTool::NoZoom, ViewMode::MoveMode,
         [this] {
             machine.OnSelectObject();
             DragFromStart();
             Move(PageAt(0.007, 35.0), true);
         }},
        {"points", ZoomTool::NoZoom, ViewMode::PlacePointMode,
         [this] { machine.OnShowNewPoint(); }},
        {"heating", ZoomTool::NoZoom, ViewMode::AwaitStartMode, prepare(ProcessType::Heating)},
        {"cooling", ZoomTool::NoZoom, ViewMode::AwaitStartMode, prepare(ProcessType::Cooling)},
        {"spraying", ZoomTool::NoZoom, ViewMode::ProcessStartedMode,
         [this] {
             machine.OnCreateProcess(ProcessType::Spraying);
             Click(start->GetPagePosition());
         }},
        {"steam", ZoomTool::NoZoom, ViewMode::DragEndMode, drag(ProcessType::SteamInjection)},
        {"polytropic", ZoomTool::NoZoom, ViewMode::DragEndMode, drag(ProcessType::Polytropic)},
        {"mixing", ZoomTool::NoZoom, ViewMode::DragMixMode, drag(ProcessType::Mixing)},
        {"room", ZoomTool::NoZoom, ViewMode::AwaitRoomInletMode,
         [this] { machine.OnRoomProcess(); }},
        {"fan", ZoomTool::NoZoom, ViewMode::AwaitStartMode, [this] { machine.OnFan(); }},
        {"heatrecovery", ZoomTool::NoZoom, ViewMode::DragMixMode,
         [this] {
             machine.OnHeatRecovery();
             DragFromStart();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        machine.OnSelectObject();
        machine.OnZoomToolChanged(false);
        c.setup();
        ASSERT_EQ(machine.GetMode(), c.mode);
        EXPECT_EQ(GuideSectionOf(c.zoomTool, machine.GetTool()), c.section);
    }
}

TEST(GuideSectionKindsTest, ANumberThatIsNoKindGivesTheOverviewOfTheKinds) {
    EXPECT_EQ(ProcessKindSection(ProcessType::FogRemoving), "mixing");
    EXPECT_EQ(ProcessKindSection(static_cast<ProcessType>(0)), "kinds");
}
