#pragma once

#include "chart/DC.h"
#include "chart/ZoneBounds.h"
#include "chart/ZoneOutline.h"

#include <optional>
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
    // Where its name's baseline starts, as the label layout of the drawing placed it; none
    // until then (the name then starts above the topmost vertex). Not stored.
    std::optional<PagePoint> nameOrigin;

    bool Contains(const CAir& model, double x, double h) const {
        return ZoneContains(bounds, model, x, h);
    }
};

// The moist-air model a zone's bounds are read under: the chart's pressure and
// saturation model.
CAir ZoneModel(const PointSettings& settings);

// The zone's outline on the page.
std::vector<PagePoint> ZonePageOutline(const CAxisCrdSys& coordSystem, const Zone& zone);
// The extent of the zone's name in its font on dc.
PageSize MeasureZoneName(CDC& dc, const Zone& zone);

// Draws the zone's outline filled translucently in its colour, edged in it, with its name
// at its nameOrigin, or else starting at its topmost vertex, just above it; nothing for a
// zone without outline. A selected zone is edged with a wide line.
void DrawZone(CDC& dc, const CAxisCrdSys& coordSystem, const Zone& zone, bool selected = false);
