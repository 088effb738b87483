#pragma once

#include "chart/ChartSettings.h"
#include "chart/StateRanges.h"

#include <optional>
#include <string>

// The values a settings record read from a file may hold. Every limit is one the option
// pages keep (or reach through the chart style switch), so that any file written by an
// editor of this format passes; a record outside them would make the chart geometry
// degenerate (equal axis ends, parallel axes, no chart area) or unbounded (millions of
// ticks, isolines or isoline vertices, integer overflow in page coordinates).
//
//   page.width, page.height          1000 .. 20000 (0.1 mm; no page edits them: 2970 x 2100)
//   area margins                     0 .. 400 each (0 to 4 cm)
//   area.stampSize                   0 .. 9
//   area.chartStyle                  0 (EU) or 1 (USA)
//   humidity ratio axis (kg/kg)      minimum, maximum, crossing 0 .. 2; maximum at least
//                                    0.0001 above minimum (so that the scale stays finite);
//                                    mainUnit in (0, 2]; subUnit in (0, mainUnit];
//                                    angle -85 .. 0 (EU), 90 .. 175 (USA)
//   enthalpy axis (kJ/kg)            minimum, maximum, crossing -50 .. 800; maximum at least
//                                    0.1 above minimum;
//                                    mainUnit in (0, 800]; subUnit in (0, mainUnit];
//                                    angle 45 .. 90 (EU), 0 .. 45 (USA)
//   ticks of either axis             (maximum - minimum) / subUnit at most maxAxisTicks
//   isothermSettings.step            1 .. 50 (deg C)
//   isohumeSettings.step             0.1 .. 1 (10 to 100 %)
//   isohumeSettings.traceStep        0.5 .. 20 (deg C; always 2 when written by the editor)
//   isochoreSettings.step            0.01 .. 0.1 (m3/kg)
//   pointSettings.pressure           20000 .. 200000 (Pa; the pressure spin's 200 to 2000 hPa)
//   every double                     finite
//   chart area corners               x within +-maxCornerHumidityRatio, h within
//                                    +-maxCornerEnthalpy (they bound every isoline family
//                                    and the isolines of every point), and the spans of x
//                                    and h over the corners at most maxGridLines main units
//                                    (the lines of a grid)
// Colours, visible flags, orientation, density labels and isoline flags take any value.

// What an axis block may hold for the quantity the axis carries; the option pages check the
// same values.
struct AxisLimits {
    ValueRange values; // minimum, maximum and crossing
    double minSpan;    // of maximum - minimum: a narrower axis has no readable chart
    double mainUnitMax;
    ValueRange euAngle;
    ValueRange usaAngle; // the USA page's range widened by the style switch's image of the EU one
};

constexpr AxisLimits humidityRatioAxisLimits{{0.0, 2.0}, 0.0001, 2.0, {-85.0, 0.0}, {90.0, 175.0}};
constexpr AxisLimits enthalpyAxisLimits{{-50.0, 800.0}, 0.1, 800.0, {45.0, 90.0}, {0.0, 45.0}};

constexpr ValueRange marginLimits{0.0, 400.0}; // 0.1 mm
constexpr ValueRange stampSizeLimits{0.0, 9.0};
constexpr ValueRange isothermStepLimits{1.0, 50.0}; // deg C
constexpr ValueRange isohumeStepLimits{0.1, 1.0};   // a fraction
constexpr ValueRange isochoreStepLimits{0.01, 0.1}; // m3/kg

constexpr double maxAxisTicks = 10000.0;
constexpr double maxGridLines = 100000.0;
// The default chart spans x 0 to 0.09 and h -50 to 110; the steepest angles the axis pages
// allow reach h of about 23000 on the default page.
constexpr double maxCornerHumidityRatio = 20.0; // kg/kg
constexpr double maxCornerEnthalpy = 40000.0;   // kJ/kg

// Whether the maximum lies at least minSpan above the minimum. The span is compared within
// the rounding of decimal digits (a relative 1e-9), so that 0.0201 lies 0.0001 above 0.02
// although its difference in doubles is a hair smaller.
bool IsAxisSpanWide(double minimum, double maximum, double minSpan);
// Whether the unit (above 0) divides the span into at most maxAxisTicks ticks, within the
// same rounding.
bool HasReadableTicks(double span, double unit);

// The name of the first saved field (in record order, then the chart area corners as
// "chartArea.corners" for the corner and grid limits) whose value lies outside the limits, or
// nothing when the record can build a chart.
std::optional<std::string> FindUnusableSetting(const ChartSettings& settings);
