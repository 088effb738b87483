#pragma once

#include "ui/logic/OptionsPage.h"

// The Cursor page: the colour of the isolines that follow the mouse pointer and which of the
// eight isolines it draws, in Isoline order.
class CCursorPageModel : public COptionsPage {
public:
    static constexpr int isolineCount = isolineKindCount;

    COLORREF color = 0;
    bool isolines[isolineCount] = {};

    void Load(const ChartSettings& settings) override;
    std::optional<FieldRefusal> Validate() const override { return std::nullopt; }
    void Store(ChartSettings& settings) const override;
    // Red, with the humidity ratio line, the enthalpy line, the dry-bulb isotherm, the
    // isohume and the saturation line (0xA7).
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;
};
