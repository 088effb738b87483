#pragma once

#include "chart/DC.h"
#include "ui/logic/ChartViewHost.h"
#include "ui/logic/ContextHelp.h"
#include "ui/logic/ViewMode.h"

#include <optional>
#include <string>

// One kind of mouse work in a chart view: the cursor isolines, selecting and moving,
// placing a point, building a process, the zoom. The chart view holds one tool at a time
// (ChartInteraction); its commands swap it. A tool works on the view through a
// ChartToolContext, which also decides once per event whether the pointer is over the
// chart area. A tool that is done asks the context to return to the idle tool.
class ChartTool {
public:
    virtual ~ChartTool() = default;

    // What the tool is doing now: the mode the command states and the help read.
    virtual ViewMode Mode() const = 0;
    // A command made it the view's tool.
    virtual void Enter() {}
    // Before a command swaps the tool or opens its dialog: a drag in progress ends as a
    // release would, a process being built is dropped, the highlight goes.
    virtual void Leave() = 0;
    // The pointer shape at the pointer, or none where the current one stays.
    virtual std::optional<ViewCursor> Cursor() const = 0;
    // The pointer moved to the page point (tenths of a millimetre, y up).
    virtual void Move(PagePoint point, bool leftButtonDown) = 0;
    virtual void Press(PagePoint point) = 0;
    virtual void Release(PagePoint point) = 0;
    // Paints what lies over the view's kept picture besides the cursor isolines (the
    // dragged object, a rubber band), clipped to the chart area where it must be.
    virtual void DrawOverlay(CDC& dc, const PageRect& chartRect) const = 0;

    // A command given while the button is held ends a drag as its release would; nothing
    // else changes.
    virtual void EndDrag() {}
    // After the document's hint: the tool drops what the hint may have removed.
    virtual void OnUpdate(int /*hint*/) {}

    // The help of what the mouse does now: the cursor resource whose topic F1 on the chart
    // shows in the What's This mode, and the section of the user guide.
    virtual int CursorHelpId() const = 0;
    virtual std::string GuideSection() const = 0;
};
