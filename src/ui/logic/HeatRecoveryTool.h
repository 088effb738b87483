#pragma once

#include "chart/IsolineSet.h"
#include "document/HeatRecoveryEdits.h"
#include "ui/logic/ProcessBuildTool.h"

#include <cstdint>

// Insert > Heat recovery, after the dialog's OK: pressed on the outdoor point O, the line
// follows the drag and snaps to the air point under the pointer, the extract point being
// sought, as a mixing's does. The release on a free air point E other than O creates the
// outlets S and X at the balance with the two processes, as one step of the history; a
// release anywhere else makes nothing. Inlets without a dry-air flux are refused with a
// message.
class HeatRecoveryTool : public ProcessBuildTool {
public:
    HeatRecoveryTool(ChartToolContext& context, const HeatRecoveryNames& names,
                     const HeatRecoveryInputs& inputs, IsolineSet isolines);

    std::string GuideSection() const override { return "heatrecovery"; }

protected:
    ViewMode DragMode() const override { return ViewMode::DragMixMode; }
    std::optional<ViewCursor> DragCursor() const override { return std::nullopt; }
    void TrackDrag(PagePoint point) override;
    void CompleteDrag(PagePoint point) override;

private:
    HeatRecoveryNames names;
    HeatRecoveryInputs inputs;
};
