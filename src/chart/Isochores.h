#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"
#include "chart/IsolineLabels.h"

#include <array>
#include <string>
#include <vector>

// The lines of constant specific volume ("__Isochores"), every step m3/kg across the
// volumes of the chart area corners. Each is drawn as two straight segments: from x = 0 to
// the saturation curve (solid) and on along the fog isotherm of its saturation temperature
// to the highest visible x (dash-dotted). An isochore that stays unsaturated inside the
// visible x range ends there. Labels give the density 1/v or the volume v.
//
// SetParams evaluates the chart area corners on the linked moist-air state (the diagram
// point's) with SetXH, so afterwards that state holds the last corner, the upper left.
// Persistent body: the graphic object base only.
class CIsochores : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CIsochores"; }

    // Takes the colour and visible flag and computes the segments and labels through
    // s.air and s.coordSystem (both must be set); changes the state of s.air. A family of
    // more than 10000 isochores, which no page could tell apart, is left empty. Returns 1.
    int SetParams(const IsochoreSettings& s);

    // The unsaturated segments with the solid pen, then the fog segments dash-dotted. No
    // bounds test.
    int Draw(CDC* dc, const PageRect& update) override;
    // The labels, left-aligned on the baseline, parallel to the unsaturated segments.
    int DrawLabels(CDC* dc, int labelHeight, int option) override;

    // Specific volume, m3/kg humid air, at the chart area corners: lower left, lower
    // right, upper right, upper left.
    const std::array<double, 4>& GetCornerVolumes() const { return cornerVolumes; }
    // First isochore and the bound above the family, m3/kg.
    double GetFirstVolume() const { return vFirst; }
    double GetVolumeLimit() const { return vLimit; }
    // Volume of saturated air at the dew point of the highest visible x, m3/kg: isochores
    // below it meet the saturation curve inside the chart.
    double GetSaturatedVolumeLimit() const { return vSatMax; }
    // Per isochore: its point at x = 0, on the saturation curve (or its end at the
    // highest visible x) and the end of its fog segment (or that same end).
    const std::vector<PagePoint>& GetStartPoints() const { return startPoints; }
    const std::vector<PagePoint>& GetSaturationPoints() const { return saturationPoints; }
    const std::vector<PagePoint>& GetFogEndPoints() const { return fogEndPoints; }
    // Average direction of the unsaturated segments, degrees.
    int GetLabelAngle() const { return labelAngle; }
    const std::vector<PagePoint>& GetLabelPoints() const { return labelPoints; }
    // UTF-8; the last label inside the chart area carries the unit.
    const std::vector<std::string>& GetLabels() const { return labels; }
    // Drops the labels that overlap a label the thinning kept before; SetParams shows them
    // all again.
    void ThinLabels(LabelThinning& thinning);
    // The boxes of the labels it draws (none while hidden), for other labels to keep clear
    // of.
    void AppendLabelBoxes(std::vector<LabelBox>& boxes) const;
    // Per label whether it is drawn; empty while every label is.
    const std::vector<char>& GetShownLabels() const { return shownLabels; }

private:
    std::array<double, 4> cornerVolumes{};
    double vFirst = 0.0;
    double vLimit = 0.0;
    double vSatMax = 0.0;
    std::vector<PagePoint> startPoints;
    std::vector<PagePoint> saturationPoints;
    std::vector<PagePoint> fogEndPoints;
    std::vector<PagePoint> labelPoints;
    std::vector<std::string> labels;
    std::vector<char> shownLabels; // empty: every label
    int labelAngle = 0;
};
