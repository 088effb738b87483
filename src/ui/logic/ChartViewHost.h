#pragma once

// Pointer shapes of the chart view.
enum class ViewCursor {
    NotAllowed, // outside the chart area, or at a negative humidity ratio
    Arrow,      // select mode
    Idle,       // the cursor isolines follow the pointer
    Process,    // a process waits for its start point or follows the pointer
    Place,      // the next press places a point
    Move,       // over an air point that a drag moves
};

// What the chart view's tools ask of the window that shows it.
class IChartViewHost {
public:
    virtual ~IChartViewHost() = default;
    // Drops the zoom tool (the commands that start another tool do).
    virtual void DropZoomTool() = 0;
    // The overlay drawn over the kept picture (cursor isolines, the dragged object) has
    // changed: the window paints the picture and the overlay again.
    virtual void InvalidateOverlay() = 0;
    // The picture itself must be drawn again: an object changed that the view announced
    // to the other views only.
    virtual void InvalidatePicture() = 0;
    virtual void SetCursor(ViewCursor cursor) = 0;
    // Page units per screen pixel at the window's zoom; 0 where nothing is on a screen.
    virtual double PageUnitsPerPixel() const { return 0.0; }
};
