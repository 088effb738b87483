#pragma once

// The numbers with which the document announces a change to its views, with the object
// each one carries.
constexpr int HINT_POINTER_STATE = 0;    // a CAirPoint: the state under the pointer
constexpr int HINT_CHART_REFIT = 1;      // none: options applied, chart style toggled
constexpr int HINT_REBUILD = 2;          // none: redraw the chart, rebuild tree and list
constexpr int HINT_CLEAR_PANEL = 3;      // none: the pointer left the chart
constexpr int HINT_CURSOR_MOVED = 4;     // none: other chart views remove their cursor
constexpr int HINT_LAYER_ADDED = 5;      // the new CLayer
constexpr int HINT_ACTIVE_LAYER = 6;     // none: the active layer changed
constexpr int HINT_OBJECT_ADDED = 7;     // the new point or process
constexpr int HINT_DRAW_STATE = 8;       // the object whose draw state changed
constexpr int HINT_POINT_EDITED = 10;    // a CAirPoint edited
constexpr int HINT_OBJECT_SELECTED = 12; // the object selected by ToggleSelection
constexpr int HINT_POINT_UPDATED = 13;   // a CAirPoint recomputed (its process attached)
constexpr int HINT_ZONE_SELECTED = 14;   // none: the selected zone changed (GetSelectedZone)
