#include "ui/logic/GuideSection.h"

#include "document/ProcessType.h"

#include <gtest/gtest.h>

TEST(GuideSectionTest, F1OpensTheSectionOfWhatTheMouseDoes) {
    struct Case {
        ViewMode mode;
        ZoomTool tool;
        ProcessType pending;
        const char* section;
    };
    const Case cases[] = {
        {ViewMode::IdleMode, ZoomTool::NoZoom, ProcessType::Heating, "properties"},
        {ViewMode::IdleMode, ZoomTool::ZoomInTool, ProcessType::Heating, "zoom"},
        {ViewMode::ZoomMode, ZoomTool::ZoomOutTool, ProcessType::Heating, "zoom"},
        {ViewMode::SelectMode, ZoomTool::NoZoom, ProcessType::Heating, "points"},
        {ViewMode::MoveMode, ZoomTool::NoZoom, ProcessType::Heating, "points"},
        {ViewMode::PlacePointMode, ZoomTool::NoZoom, ProcessType::Heating, "points"},
        {ViewMode::AwaitStartMode, ZoomTool::NoZoom, ProcessType::Cooling, "cooling"},
        {ViewMode::ProcessStartedMode, ZoomTool::NoZoom, ProcessType::Spraying, "spraying"},
        {ViewMode::DragEndMode, ZoomTool::NoZoom, ProcessType::SteamInjection, "steam"},
        {ViewMode::DragEndMode, ZoomTool::NoZoom, ProcessType::Polytropic, "polytropic"},
        {ViewMode::DragMixMode, ZoomTool::NoZoom, ProcessType::Mixing, "mixing"},
        {ViewMode::AwaitStartMode, ZoomTool::NoZoom, ProcessType::Heating, "heating"},
        {ViewMode::AwaitRoomInletMode, ZoomTool::NoZoom, ProcessType::Polytropic, "room"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuideSectionOf(c.mode, c.tool, static_cast<int>(c.pending)), c.section)
            << c.section << " for mode " << static_cast<int>(c.mode);
    // A type that no process has falls back on the overview of the kinds.
    EXPECT_EQ(GuideSectionOf(ViewMode::DragEndMode, ZoomTool::NoZoom, 0), "kinds");
}
