#pragma once

#include "ui/logic/ProcessBuildTool.h"

// Insert > Mixing: the line of the mixing follows the drag from its first inlet and snaps
// to the air point under the pointer, the second inlet being sought. The release on a free
// air point other than the start creates the mixing point (and, when the fog is removed,
// the fog-free point and its process); a release anywhere else makes nothing.
//
// The cursor isolines follow the line's end wherever the pointer goes when the press on
// the start point was over the chart area, and not at all otherwise.
class MixingTool : public ProcessBuildTool {
public:
    using ProcessBuildTool::ProcessBuildTool;

protected:
    ViewMode DragMode() const override { return ViewMode::DragMixMode; }
    std::optional<ViewCursor> DragCursor() const override { return std::nullopt; }
    void TrackDrag(PagePoint point) override;
    void CompleteDrag(PagePoint point) override;
};
