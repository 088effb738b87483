#pragma once

#include "thermo/DisplayUnits.h"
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
//
// The numbers are shown and typed in the units: the minimum, maximum and crossing as values
// of the quantity (gr/lb, Btu/lb from 0 °F), the units as its differences; the ranges are
// checked and their messages given in them. The angle stays in degrees.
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
    // The units the numbers are shown in; set before Load.
    UnitSystem units = UnitSystem::SI;
    // The unit of a field's text in another system than SI; none in SI and for the angle.
    std::optional<const char*> UnitText(int field) const;

    void Load(const ChartSettings& settings) override;
    std::optional<FieldRefusal> Validate() const override;
    void Store(ChartSettings& settings) const override;
    void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const override;

    // The block of the settings this page edits.
    AxisSettings& BlockOf(ChartSettings& settings) const;
    const AxisSettings& BlockOf(const ChartSettings& settings) const;

private:
    // The display quantity of a field, none for the angle.
    std::optional<::Quantity> ShownQuantityOf(int field) const;
    double ToText(int field, double value) const;
    double FromText(int field, double shown) const;

    Quantity quantity;
    int chartStyle = 0;
    // The SI values the page was loaded with: in other units a number left as shown is
    // checked with its exact value, which its text need not give back.
    std::array<double, fieldCount> loadedValues{};
};
