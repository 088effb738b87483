#pragma once

#include "chart/DC.h"
#include "chart/ZoneBounds.h"
#include "chart/ZoneOutline.h"

#include <string>
#include <vector>

class CAir;
class CAxisCrdSys;
struct PointSettings;

// A region of the chart a design is checked against (a comfort range, the envelope of a
// data centre's equipment), held by a user layer: its name, colour and bounds, and the
// outline the document traces from them whenever the chart changes (not stored).
struct Zone {
    std::string name;
    COLORREF color = RGB(0, 128, 0);
    ZoneBounds bounds;
    std::vector<ChartXH> outline;

    bool Contains(const CAir& model, double x, double h) const {
        return ZoneContains(bounds, model, x, h);
    }
};

// The moist-air model a zone's bounds are read under: the chart's pressure and
// saturation model.
CAir ZoneModel(const PointSettings& settings);

// Draws the zone's outline filled translucently in its colour, edged in it, with its name
// starting at its topmost vertex, just above it (zones nested in one another have their tops
// apart, so their names do not cover each other); nothing for a zone without outline. A
// selected zone is edged with a wide line.
void DrawZone(CDC& dc, const CAxisCrdSys& coordSystem, const Zone& zone, bool selected = false);
