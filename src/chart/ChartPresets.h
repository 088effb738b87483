#pragma once

#include "chart/ChartSettings.h"

// Ranges of the chart for the work at hand. Each sets both axes (range, units, crossing and
// angle), the isoline steps and the stamp size, tuned so that its range fills the chart
// area with the 0 °C isotherm about level, and its labels, thinned as by default, keep
// apart; the page, the colours and everything else stay.
//
//   Full            x 0 to 0.09 kg/kg, h -50 to 110 kJ/kg: the whole chart (the defaults)
//   AirConditioning x 0 to 0.030 kg/kg, h -20 to 55 kJ/kg: about -20 to 50 °C
//   Winter          x 0 to 0.015 kg/kg, h -30 to 35 kJ/kg: about -30 to 30 °C
//
// The angle of the humidity-ratio axis follows from tan a = -r0 hScale / xScale, the slope
// that lays the 0 °C isotherm (h = r0 x) level on a landscape A4 page; in the USA style the
// axes are exchanged as the style switch exchanges them.
enum class ChartPreset { Full, AirConditioning, Winter };
inline constexpr int chartPresetCount = 3;

void ApplyChartPreset(ChartSettings& settings, ChartPreset preset);
