#pragma once

#include "ui/logic/OptionsPage.h"

// The Grid page: whether the grid of the horizontal axis and that of the vertical axis are
// drawn, and their colours; a grid's colour box applies only while the grid is drawn. The
// grids stay with their axes whatever the chart style.
class CGridPageModel : public COptionsPage {
public:
    enum Grid { Horizontal, Vertical, gridCount };

    bool visible[gridCount] = {true, true};
    COLORREF color[gridCount] = {0, 0};

    bool IsColorEnabled(Grid grid) const { return visible[grid]; }

    void Load(const ChartSettings& settings) override;
    std::optional<FieldRefusal> Validate() const override { return std::nullopt; }
    void Store(ChartSettings& settings) const override;
    // Both grids drawn in black.
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;
};
