#pragma once

// What the mouse does in a chart view now: the mode its current tool (ChartTool) is in.
enum class ViewMode {
    IdleMode = 0,            // no tool; the cursor isolines follow the pointer
    ZoomMode = 1,            // a zoom tool is active; the mouse belongs to the zoom view
    SelectMode = 2,          // highlight under the pointer, a press selects
    MoveStartMode = 3,       // pressed on the highlighted object and moved: a drag begins
    MoveMode = 4,            // an air point is being dragged
    PlacePointMode = 5,      // the next press places a new air point
    AwaitStartMode = 6,      // a process is prepared; the next press must hit its start point
    ProcessStartedMode = 7,  // the process exists on its start point; waiting for a drag
    DragEndMode = 8,         // the end of the process follows the pointer (all types but mixing)
    DragMixMode = 9,         // the line of a mixing follows the pointer to the second inlet
    AwaitRoomInletMode = 10, // a room process is prepared; the next press must hit its inlet
};
