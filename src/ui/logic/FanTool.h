#pragma once

#include "chart/IsolineSet.h"
#include "document/FanInputs.h"
#include "ui/logic/PointPressTool.h"

#include <cstdint>
#include <string>

// Insert > Fan, after the dialog's OK: a press on a free air point adds the fan's end point,
// warmer by the fan's rise at the point's flux, and the fan to it, as one step of the
// history. A point without a dry-air flux is refused with a message.
class FanTool : public PointPressTool {
public:
    FanTool(ChartToolContext& context, std::string endName, const FanInputs& fan,
            IsolineSet isolines);

    ViewMode Mode() const override { return ViewMode::AwaitStartMode; }
    std::string GuideSection() const override { return "fan"; }
    const std::string& GetPendingName() const { return endName; }

protected:
    void PressOn(CAirPoint& start) override;

private:
    std::string endName;
    FanInputs fan;
    // The step's label names it a fan, in the language of the command.
    std::string typeName;
};
