#include "chart/ChartSettings.h"

#include <utility>

namespace {

// Humidity ratio in kg/kg, enthalpy in kJ/kg.
constexpr AxisRange humidityRatioEU{0.0, 0.09, 0.01, 0.01, 0.0, -45.0};
constexpr AxisRange enthalpyEU{-50.0, 110.0, 10.0, 2.0, -50.0, 90.0};
constexpr AxisRange enthalpyUSA{-50.0, 110.0, 10.0, 2.0, -50.0, 0.0};
constexpr AxisRange humidityRatioUSA{0.0, 0.09, 0.01, 0.01, 0.0, 135.0};

// 0 becomes 1 and 1 becomes 0; any other value stays.
std::int32_t Toggled(std::int32_t value) {
    if (value == 0)
        return 1;
    if (value == 1)
        return 0;
    return value;
}

} // namespace

void ApplyAxisRange(AxisSettings& axis, const AxisRange& range) {
    axis.minimum = range.minimum;
    axis.maximum = range.maximum;
    axis.mainUnit = range.mainUnit;
    axis.subUnit = range.subUnit;
    axis.crossing = range.crossing;
    axis.angle = range.angle;
}

ChartSettings::ChartSettings(COLORREF windowColor) {
    page.backgroundColor = windowColor;
    area.diagramColor = windowColor;
    horzAxisSettings.direction = 0;
    vertAxisSettings.direction = 1;
}

void ApplyStyleDefaults(ChartSettings& settings) {
    switch (settings.area.chartStyle) {
    case 0:
        ApplyAxisRange(settings.horzAxisSettings, humidityRatioEU);
        ApplyAxisRange(settings.vertAxisSettings, enthalpyEU);
        break;
    case 1:
        ApplyAxisRange(settings.horzAxisSettings, enthalpyUSA);
        ApplyAxisRange(settings.vertAxisSettings, humidityRatioUSA);
        break;
    default:
        break;
    }
}

void SwitchChartStyle(ChartSettings& settings) {
    settings.area.chartStyle = Toggled(settings.area.chartStyle);
    settings.page.orientation = Toggled(settings.page.orientation);

    AxisSettings& horz = settings.horzAxisSettings;
    AxisSettings& vert = settings.vertAxisSettings;
    std::swap(horz.minimum, vert.minimum);
    std::swap(horz.maximum, vert.maximum);
    std::swap(horz.mainUnit, vert.mainUnit);
    std::swap(horz.subUnit, vert.subUnit);
    std::swap(horz.crossing, vert.crossing);

    const double oldHorzAngle = horz.angle;
    horz.angle = 90.0 - vert.angle;
    vert.angle = 90.0 - oldHorzAngle;
}
