#include "chart/ChartPresets.h"

#include <utility>

namespace {

struct AxisValues {
    double minimum, maximum, mainUnit, subUnit, crossing, angle;
};

// The EU style's values: the humidity ratio on the horizontal axis.
struct PresetValues {
    AxisValues humidityRatio;
    AxisValues enthalpy;
    double isothermStep; // deg C
    double isohumeStep;  // fraction
    double isochoreStep; // m3/kg
    std::int32_t stampSize;
};

constexpr PresetValues presets[chartPresetCount] = {
    {{0.0, 0.09, 0.01, 0.01, 0.0, -45.0},
     {-50.0, 110.0, 10.0, 2.0, -50.0, 90.0},
     2.0,
     0.1,
     0.05,
     4},
    {{0.0, 0.03, 0.002, 0.002, 0.0, -35.0},
     {-20.0, 55.0, 5.0, 1.0, -20.0, 90.0},
     1.0,
     0.1,
     0.01,
     3},
    {{0.0, 0.015, 0.001, 0.001, 0.0, -22.0},
     {-30.0, 35.0, 5.0, 1.0, -30.0, 90.0},
     1.0,
     0.1,
     0.01,
     3},
};

void Apply(AxisSettings& axis, const AxisValues& values) {
    axis.minimum = values.minimum;
    axis.maximum = values.maximum;
    axis.mainUnit = values.mainUnit;
    axis.subUnit = values.subUnit;
    axis.crossing = values.crossing;
    axis.angle = values.angle;
}

} // namespace

void ApplyChartPreset(ChartSettings& settings, ChartPreset preset) {
    const PresetValues& values = presets[static_cast<int>(preset)];
    if (settings.area.chartStyle == 1) {
        // The style switch's exchange: the ranges change axes, each angle becomes 90
        // minus the other's.
        AxisValues enthalpy = values.enthalpy;
        AxisValues humidityRatio = values.humidityRatio;
        enthalpy.angle = 90.0 - values.enthalpy.angle;
        humidityRatio.angle = 90.0 - values.humidityRatio.angle;
        Apply(settings.horzAxisSettings, enthalpy);
        Apply(settings.vertAxisSettings, humidityRatio);
    } else {
        Apply(settings.horzAxisSettings, values.humidityRatio);
        Apply(settings.vertAxisSettings, values.enthalpy);
    }
    settings.isothermSettings.step = values.isothermStep;
    settings.isohumeSettings.step = values.isohumeStep;
    settings.isochoreSettings.step = values.isochoreStep;
    settings.area.stampSize = values.stampSize;
}
