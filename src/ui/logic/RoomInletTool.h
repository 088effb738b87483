#pragma once

#include "chart/IsolineSet.h"
#include "document/RoomProcess.h"
#include "ui/logic/PointPressTool.h"

#include <cstdint>
#include <string>

// Insert > Room process, after the dialog's OK: a press on a free air point gives it the
// supply state and flux and adds the room point with the polytropic process to it, as one
// step of the history.
class RoomInletTool : public PointPressTool {
public:
    RoomInletTool(ChartToolContext& context, const RoomProcessRequest& request,
                  IsolineSet isolines);

    ViewMode Mode() const override { return ViewMode::AwaitRoomInletMode; }
    std::string GuideSection() const override { return "room"; }

protected:
    void PressOn(CAirPoint& inlet) override;

private:
    RoomProcessRequest room;
    // The step's label names it a room process, as the list does, in the language of the
    // command.
    std::string typeName;
};
