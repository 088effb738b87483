#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"

#include <string>
#include <vector>

class CChartArea;

// One axis of the chart ("__HorzAxis", "__VertAxis"): a straight line across the chart
// area with main and sub ticks, a label at every main tick and the unit caption under the
// last label. It supplies the coordinate system with its scale, angle and origin and the
// grids with its divisions. In the EU style the horizontal axis carries the humidity ratio
// (kg/kg) and the vertical axis the enthalpy (kJ/kg); the USA style exchanges them.
//
// The line lies along the axis' page direction; its ticks run parallel to the lines of
// constant value of its quantity, along the other axis' angle.
class CAxis : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CAxis"; }

    // Copies the block and computes the scale; the angle placeholder (the largest double)
    // becomes 0 for the horizontal and 90 for the vertical axis. s.chartArea must be set.
    int SetParams(const AxisSettings& s);
    // The line, origin, first label, ticks, label anchors, labels and bounds. Needs
    // SetParams on both axes first.
    void ComputeGeometry();

    int Draw(CDC* dc, const PageRect& update) override;

    int GetDirection() const { return direction; } // 0 horizontal, 1 vertical
    CChartArea* GetChartArea() const { return chartArea; }
    CAxis* GetOtherAxis() const { return otherAxis; }
    double GetMinimum() const { return minimum; }
    double GetMaximum() const { return maximum; }
    // The main division, in the quantity's SI unit: in other display units the SI size of
    // a round step of the shown unit.
    double GetMainUnit() const { return mainUnit; }
    // Page units from the minimum to the first grid line: 0 in SI, where the minimum is
    // the first line; in other units the way to the first round value of the shown unit.
    double GetDivisionPhase() const { return divisionPhase; }
    double GetAngle() const { return angle; } // degrees, counter-clockwise from page x
    double GetFirstLabel() const { return firstLabel; }
    // Page units per unit of the axis quantity, along the page width (horizontal axis)
    // or height (vertical axis).
    double GetScale() const { return scale; }
    // Page X (horizontal axis) or Y (vertical axis) at which the quantity would be 0.
    int GetOrigin() const { return origin; }
    PagePoint GetLineStart() const { return lineStart; }
    PagePoint GetLineEnd() const { return lineEnd; }
    // Two points (start on the line, end) per tick.
    const std::vector<PagePoint>& GetMainTicks() const { return mainTicks; }
    const std::vector<PagePoint>& GetSubTicks() const { return subTicks; }
    const std::vector<PagePoint>& GetLabelAnchors() const { return labelAnchors; }
    const std::vector<std::string>& GetLabels() const { return labels; }
    const std::string& GetCaption() const { return caption; }

private:
    bool IsVertical() const { return direction == 1; }
    // The point at distance offset from the line's start along the line, truncated.
    PagePoint PointOnLine(double offset) const;

    int direction = 0;
    CChartArea* chartArea = nullptr;
    CAxis* otherAxis = nullptr;
    double minimum = 0.0;
    double maximum = 0.0;
    double mainUnit = 0.0;
    double subUnit = 0.0;
    double crossing = 0.0;
    double angle = 0.0;
    double firstLabel = 0.0;
    double scale = 0.0;
    double divisionPhase = 0.0;
    PagePoint lineStart;
    PagePoint lineEnd;
    int origin = 0;
    std::vector<PagePoint> mainTicks;
    std::vector<PagePoint> subTicks;
    std::vector<PagePoint> labelAnchors;
    std::vector<std::string> labels;
    std::string caption;
    // Label escapements, tenths of a degree: on screen and paper, and into an export.
    int labelEscapement = 0;
    int exportLabelEscapement = 0;
};
