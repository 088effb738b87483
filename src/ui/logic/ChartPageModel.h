#pragma once

#include "thermo/DisplayUnits.h"

#include "ui/logic/OptionNumbers.h"
#include "ui/logic/OptionsPage.h"

#include <array>
#include <string>

// The Diagram page: page orientation, background and diagram colours, the four margins in
// cm with their spins (a step of 0.1 cm, 0 to 4 cm; in inch-pound in inches, a step of
// 0.1 in, 0 to 1.5748 in), the size of the isoline stamp drawn
// at points, and the saturation model of the chart's states (over ice below the triple
// point, or the classic one over water).
class CChartPageModel : public COptionsPage {
public:
    enum Margin { Left, Right, Top, Bottom, marginCount };
    static constexpr int spinMax = 40; // tenths of a cm, in SI
    static constexpr int stampSizeMax = 9;
    // The stamp pictures are numbered from this one on, one per size.
    static constexpr int firstStampPicture = 127;

    // The units the chart ranges are named in and the margins given in; set before the
    // page is loaded and shown.
    UnitSystem units = UnitSystem::SI;
    int orientation = 0; // 0 landscape, 1 portrait
    COLORREF backgroundColor = 0;
    COLORREF diagramColor = 0;
    std::array<NumberEdit, marginCount> margins;
    int stampSize = 0;
    bool saturationOverIce = false;

    void Load(const ChartSettings& settings) override;
    // In the order bottom, left, right, top, each within 0 to 4 cm.
    std::optional<FieldRefusal> Validate() const override;
    void Store(ChartSettings& settings) const override;
    // Landscape, both colours the window colour, every margin 1.5 cm, the classic saturation
    // over water; the stamp size stays.
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;

    // The margins' unit ("cm" or "in") and the range the page takes in it.
    const char* MarginUnit() const;
    ValueRange MarginRange() const;
    // The highest spin position: 40 tenths of a cm, or 15 tenths of an inch.
    int MarginSpinMax() const;
    // The spin position of a margin's text, in tenths of its unit (the text as a number, 0
    // for one that is not, truncated and kept within 0 to MarginSpinMax).
    int MarginSpinPosition(Margin margin) const;
    // A spin step to the position: the margin's text becomes position / 10 ("%g").
    void SetMarginFromSpin(Margin margin, int position);
    int StampPicture() const { return firstStampPicture + stampSize; }
};
