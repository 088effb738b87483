#include "chart/ChartPresets.h"

#include <utility>

namespace {

// The EU style's values: the humidity ratio on the horizontal axis.
struct PresetValues {
    AxisRange humidityRatio;
    AxisRange enthalpy;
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

} // namespace

void ApplyChartPreset(ChartSettings& settings, ChartPreset preset) {
    const PresetValues& values = presets[static_cast<int>(preset)];
    if (settings.area.chartStyle == 1) {
        // The style switch's exchange: the ranges change axes, each angle becomes 90
        // minus the other's.
        AxisRange enthalpy = values.enthalpy;
        AxisRange humidityRatio = values.humidityRatio;
        enthalpy.angle = 90.0 - values.enthalpy.angle;
        humidityRatio.angle = 90.0 - values.humidityRatio.angle;
        ApplyAxisRange(settings.horzAxisSettings, enthalpy);
        ApplyAxisRange(settings.vertAxisSettings, humidityRatio);
    } else {
        ApplyAxisRange(settings.horzAxisSettings, values.humidityRatio);
        ApplyAxisRange(settings.vertAxisSettings, values.enthalpy);
    }
    settings.isothermSettings.step = values.isothermStep;
    settings.isohumeSettings.step = values.isohumeStep;
    settings.isochoreSettings.step = values.isochoreStep;
    settings.area.stampSize = values.stampSize;
}
