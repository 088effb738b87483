#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"
#include "thermo/DisplayUnits.h"

// The rectangle inside the page margins in which the chart is drawn ("__ChartArea"). Its
// rectangle is the reference of the axes, the coordinate system, the isolines and the
// clipping of the chart layer; it also keeps the chart style of its settings block for
// the objects that follow the style.
class CChartArea : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CChartArea"; }

    // s.pageRect must link to the background's page rectangle.
    int SetParams(const ChartAreaSettings& s);
    // The chart area rectangle, top > bottom.
    const PageRect& GetRect() const { return rect; }
    // 0 EU, 1 USA.
    int GetChartStyle() const { return chartStyle; }
    // The units the chart's labels are shown in; not saved: the document's display units.
    UnitSystem GetDisplayUnits() const { return displayUnits; }
    void SetDisplayUnits(UnitSystem units) { displayUnits = units; }

    int Draw(CDC* dc, const PageRect& update) override;

private:
    PageRect rect;
    int chartStyle = 0;
    UnitSystem displayUnits = UnitSystem::SI;
};
