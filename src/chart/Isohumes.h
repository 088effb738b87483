#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"
#include "chart/IsolineLabels.h"

#include <span>
#include <string>
#include <vector>

// The lines of constant relative humidity ("__Isohumes"): the saturation curve (100 %,
// drawn thick) and one curve every step below it, each traced through points a fixed
// temperature step apart, with one percentage label per curve on a common enthalpy level.
// Above the boiling point the saturation curve stops and the curves below 100 % run on as
// lines of constant humidity ratio.
//
// All geometry is computed by SetParams and kept as page points; drawing replays it.
// Persistent body: the graphic object base only.
class CIsohumes : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CIsohumes"; }

    // Takes the colour and visible flag and computes the curves and labels through s.air
    // (its pressure, tMin and formulas) and s.coordSystem. Both links must be set.
    // Returns 1.
    int SetParams(const IsohumeSettings& s);

    // Every curve as a polyline, the saturation curve with the thick pen. No bounds test.
    int Draw(CDC* dc, const PageRect& update) override;
    // The percentage labels, left-aligned on the baseline, parallel to the curves.
    int DrawLabels(CDC* dc, int labelHeight, int option) override;

    int GetCurveCount() const { return curveCount; }
    int GetPointsPerCurve() const { return pointsPerCurve; }
    // curveCount × pointsPerCurve points, curve by curve (100 % first).
    const std::vector<PagePoint>& GetPoints() const { return points; }
    // The points of curve index, 0 (100 %) to curveCount - 1.
    std::span<const PagePoint> GetCurve(int index) const;
    // Enthalpy of the label level, kJ/kg.
    double GetLabelLevel() const { return labelLevel; }
    // Average direction of the curves where they rise through the label level, degrees.
    int GetLabelAngle() const { return labelAngle; }
    const std::vector<PagePoint>& GetLabelPoints() const { return labelPoints; }
    // UTF-8; the last label inside the chart area carries the unit " %".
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
    int curveCount = 0;
    int pointsPerCurve = 0;
    std::vector<PagePoint> points;
    double labelLevel = 0.0;
    int labelAngle = 0;
    std::vector<PagePoint> labelPoints;
    std::vector<std::string> labels;
    std::vector<char> shownLabels; // empty: every label
};
