#pragma once

#include "document/RoomProcess.h"
#include "ui/logic/ChartTool.h"

#include <cstdint>
#include <string>

class ChartToolContext;

// Insert > Room process, after the dialog's OK: the point under the pointer is highlighted
// (elsewhere the cursor isolines follow the pointer), and a press on a free air point gives
// it the supply state and flux and adds the room point with the polytropic process to it,
// as one step of the history. The release ends the tool, whatever the press made.
class RoomInletTool : public ChartTool {
public:
    RoomInletTool(ChartToolContext& context, const RoomProcessRequest& request,
                  std::uint16_t isolineFlags);

    ViewMode Mode() const override { return ViewMode::AwaitRoomInletMode; }
    // The highlight of the previous tool goes; the inlet gets its own.
    void Enter() override;
    void Leave() override;
    std::optional<ViewCursor> Cursor() const override;
    void Move(PagePoint point, bool leftButtonDown) override;
    void Press(PagePoint point) override;
    void Release(PagePoint point) override;
    void DrawOverlay(CDC&, const PageRect&) const override {}
    int CursorHelpId() const override { return CursorHelpIds::buildProcess; }
    std::string GuideSection() const override { return "room"; }

private:
    ChartToolContext& context;
    RoomProcessRequest room;
    std::uint16_t pendingFlags;
    // The step's label names it a room process, as the list does, in the language of the
    // command.
    std::string typeName;
    // The status-bar text of a name that had to change at the press.
    std::string renameText;
};
