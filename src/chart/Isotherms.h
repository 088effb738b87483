#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"
#include "chart/IsolineLabels.h"

#include <string>
#include <vector>

// The isotherms of the chart ("__Isotherms"): lines of constant dry-bulb temperature every
// step degrees from the air state's tMin, with their temperature labels, the boiling-point
// isotherm and the fan that fills the 0 °C wedge between the water-fog and the ice-fog
// isotherm of 0 °C.
//
// The chart is affine and h is linear in x on an isotherm within each region, so every
// isotherm is two straight segments: unsaturated from x = 0 to the saturation curve
// (solid), fog from there to the greatest visible humidity ratio (dashed). An isotherm
// that does not reach saturation inside the visible range ends at that humidity ratio and
// its fog segment has zero length. Isotherms and labels outside the chart area are kept;
// the chart layer's clipping hides them.
class CIsotherms : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CIsotherms"; }

    // Takes the colour and visible flag and computes every isotherm, label and the wedge
    // with s.air (whose state the label tests move) and s.coordSystem, which must be built.
    // The wedge keeps its previous points when no isotherm falls exactly on 0 °C.
    // Returns 1.
    int SetParams(const IsothermSettings& s);

    // Fog segments, unsaturated segments, the 0 °C wedge and the boiling isotherm.
    int Draw(CDC* dc, const PageRect& update) override;
    // The labels along the low-x edge, then those near the saturation curve.
    int DrawLabels(CDC* dc, int labelHeight, int option) override;

    // Per isotherm, the coldest first: its point at x = 0, its point on the saturation
    // curve (or its end) and the end of its fog segment (or the same end).
    const std::vector<PagePoint>& GetStartPoints() const { return startPoints; }
    const std::vector<PagePoint>& GetSaturationPoints() const { return saturationPoints; }
    const std::vector<PagePoint>& GetFogEndPoints() const { return fogEndPoints; }
    PagePoint GetWedgeApex() const { return wedgeApex; }
    PagePoint GetWedgeWaterEnd() const { return wedgeWaterEnd; }
    PagePoint GetWedgeIceEnd() const { return wedgeIceEnd; }
    PagePoint GetBoilStart() const { return boilStart; }
    PagePoint GetBoilEnd() const { return boilEnd; }
    const std::vector<PagePoint>& GetLeftLabelPoints() const { return leftLabelPoints; }
    const std::vector<std::string>& GetLeftLabels() const { return leftLabels; }
    const std::vector<PagePoint>& GetFogLabelPoints() const { return fogLabelPoints; }
    const std::vector<std::string>& GetFogLabels() const { return fogLabels; }
    // Drop the labels along the low-x edge, or those near the saturation curve, that overlap
    // a label the thinning kept before; SetParams shows them all again.
    void ThinLeftLabels(LabelThinning& thinning);
    void ThinFogLabels(LabelThinning& thinning);
    // Per label whether it is drawn; empty while every label is.
    const std::vector<char>& GetShownLeftLabels() const { return shownLeftLabels; }
    const std::vector<char>& GetShownFogLabels() const { return shownFogLabels; }
    // Average directions of the unsaturated and the fog segments, whole degrees
    // counter-clockwise from the page's x direction; 0 where there is nothing to average.
    int GetLeftLabelAngle() const { return leftLabelAngle; }
    int GetFogLabelAngle() const { return fogLabelAngle; }
    // The boxes of the labels it draws (none while hidden), for other labels to keep clear
    // of.
    void AppendLabelBoxes(std::vector<LabelBox>& boxes) const;

private:
    std::vector<PagePoint> startPoints;
    std::vector<PagePoint> saturationPoints;
    std::vector<PagePoint> fogEndPoints;
    PagePoint wedgeApex;
    PagePoint wedgeWaterEnd;
    PagePoint wedgeIceEnd;
    PagePoint boilStart;
    PagePoint boilEnd;
    std::vector<PagePoint> leftLabelPoints;
    std::vector<std::string> leftLabels;
    std::vector<PagePoint> fogLabelPoints;
    std::vector<std::string> fogLabels;
    std::vector<char> shownLeftLabels; // empty: every label
    std::vector<char> shownFogLabels;
    int leftLabelAngle = 0;
    int fogLabelAngle = 0;
};
