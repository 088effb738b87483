#pragma once

#include "ui/logic/OptionNumbers.h"
#include "ui/logic/OptionsPage.h"

#include <array>
#include <string>

// The Humidity Ratio Axis and Enthalpy Axis pages. Which axis block a page edits follows the
// chart style: in the EU style the humidity ratio axis is the horizontal one, in the USA
// style the vertical one (and the enthalpy axis the other).
//
// Beyond the ranges of each value the page refuses what would leave the chart without a
// finite scale, as the file reader does: a maximum closer to the minimum than the axis'
// smallest span, and a main or sub unit that would make more than the readable number of
// ticks (0 included).
class CAxisPageModel : public COptionsPage {
public:
    enum class Quantity { HumidityRatio, Enthalpy };
    enum Field { Minimum, Maximum, MainUnit, SubUnit, Angle, Crossing, fieldCount };

    explicit CAxisPageModel(Quantity quantity) : quantity(quantity) {}

    Quantity GetQuantity() const { return quantity; }
    // The chart style the page was loaded for: 0 EU, 1 USA.
    int GetChartStyle() const { return chartStyle; }

    std::array<NumberEdit, fieldCount> numbers;
    COLORREF color = 0;

    void Load(const ChartSettings& settings) override;
    std::optional<FieldRefusal> Validate() const override;
    void Store(ChartSettings& settings) const override;
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;

    // The block of the settings this page edits.
    AxisSettings& BlockOf(ChartSettings& settings) const;
    const AxisSettings& BlockOf(const ChartSettings& settings) const;

private:
    Quantity quantity;
    int chartStyle = 0;
};
