#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"

#include <vector>

// The grid of one axis ("__HorzGrid", "__VertGrid"): one straight line per main division
// of its axis, across the whole chart area along the direction of the other axis. Lines
// that start beyond the chart area but cross it because of their drift are kept; the
// clipping of the chart layer cuts what lies outside.
class CGridLines : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CGridLines"; }

    // Takes the axis link, colour and visible flag and computes the segments and the
    // bounds (the chart area). Both axes must have computed their geometry. Returns 1.
    int SetParams(const GridSettings& s);

    int Draw(CDC* dc, const PageRect& update) override;

    CAxis* GetAxis() const { return axis; }
    // Two page points (start, end) per grid line, the lowest division first.
    const std::vector<PagePoint>& GetSegments() const { return segments; }

private:
    CAxis* axis = nullptr;
    std::vector<PagePoint> segments;
};
