#include "document/SettingsLimits.h"

#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/StateRanges.h"
#include "document/ChartSettingsRecord.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

constexpr ValueRange pageSide{1000.0, 20000.0};
constexpr ValueRange isohumeTraceStep{0.5, 20.0};

// The first double of the record without a finite value, or none.
const char* FirstNonFiniteField(const ChartSettings& settings) {
    const char* found = nullptr;
    ForEachSavedField(settings, [&found](const char* name, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, double>) {
            if (found == nullptr && !std::isfinite(value))
                found = name;
        }
    });
    return found;
}

// The field of the axis block outside the limits, as "<block>.<field>", or none.
std::optional<std::string> CheckAxis(const AxisSettings& axis, const char* block,
                                     const AxisLimits& limits, bool usa) {
    const auto field = [block](const char* name) { return std::string(block) + "." + name; };
    if (!limits.values.Contains(axis.minimum))
        return field("minimum");
    if (!limits.values.Contains(axis.maximum) ||
        !IsAxisSpanWide(axis.minimum, axis.maximum, limits.minSpan))
        return field("maximum");
    if (!(axis.mainUnit > 0.0 && axis.mainUnit <= limits.mainUnitMax))
        return field("mainUnit");
    if (!(axis.subUnit > 0.0 && axis.subUnit <= axis.mainUnit) ||
        !HasReadableTicks(axis.maximum - axis.minimum, axis.subUnit))
        return field("subUnit");
    if (!limits.values.Contains(axis.crossing))
        return field("crossing");
    if (!(usa ? limits.usaAngle : limits.euAngle).Contains(axis.angle))
        return field("angle");
    return std::nullopt;
}

// Whether the chart area's corners lie within the corner limits and the grids within the
// line limit: the coordinate system is built as the document builds it, from throw-away
// chart objects.
bool CornersWithinLimits(const ChartSettings& settings) {
    CBackground background;
    background.SetParams(settings.page);
    ChartAreaSettings areaSettings = settings.area;
    areaSettings.pageRect = background.GetPageRect();
    CChartArea chartArea;
    chartArea.SetParams(areaSettings);

    CAxis horzAxis;
    CAxis vertAxis;
    AxisSettings horz = settings.horzAxisSettings;
    AxisSettings vert = settings.vertAxisSettings;
    horz.direction = 0;
    horz.chartArea = &chartArea;
    horz.otherAxis = &vertAxis;
    vert.direction = 1;
    vert.chartArea = &chartArea;
    vert.otherAxis = &horzAxis;
    horzAxis.SetParams(horz);
    vertAxis.SetParams(vert);
    horzAxis.ComputeGeometry();
    vertAxis.ComputeGeometry();
    CAxisCrdSys coordSystem;
    coordSystem.Build(horzAxis, vertAxis);

    const auto within = [](double value, double limit) { return std::fabs(value) <= limit; };
    if (!(within(coordSystem.GetFirstMin(), maxCornerHumidityRatio) &&
          within(coordSystem.GetFirstMax(), maxCornerHumidityRatio) &&
          within(coordSystem.GetSecondMin(), maxCornerEnthalpy) &&
          within(coordSystem.GetSecondMax(), maxCornerEnthalpy)))
        return false;

    // A grid draws a line at every main unit of its quantity across the chart area.
    const bool usa = settings.area.chartStyle == 1;
    const double xUnit = (usa ? vert : horz).mainUnit;
    const double hUnit = (usa ? horz : vert).mainUnit;
    return (coordSystem.GetFirstMax() - coordSystem.GetFirstMin()) / xUnit <= maxGridLines &&
           (coordSystem.GetSecondMax() - coordSystem.GetSecondMin()) / hUnit <= maxGridLines;
}

// The relative rounding of decimal digits within which the span and the ticks are compared.
constexpr double digitRounding = 1e-9;

} // namespace

bool IsAxisSpanWide(double minimum, double maximum, double minSpan) {
    return maximum - minimum >= minSpan * (1.0 - digitRounding);
}

bool HasReadableTicks(double span, double unit) {
    return unit > 0.0 && span / unit <= maxAxisTicks * (1.0 + digitRounding);
}

std::optional<std::string> FindUnusableSetting(const ChartSettings& settings) {
    if (const char* name = FirstNonFiniteField(settings))
        return name;

    const PageSettings& page = settings.page;
    if (!pageSide.Contains(page.width))
        return "page.width";
    if (!pageSide.Contains(page.height))
        return "page.height";

    const ChartAreaSettings& area = settings.area;
    if (!marginLimits.Contains(area.marginLeft))
        return "area.marginLeft";
    if (!marginLimits.Contains(area.marginRight))
        return "area.marginRight";
    if (!marginLimits.Contains(area.marginTop))
        return "area.marginTop";
    if (!marginLimits.Contains(area.marginBottom))
        return "area.marginBottom";
    if (!stampSizeLimits.Contains(area.stampSize))
        return "area.stampSize";
    if (area.chartStyle != 0 && area.chartStyle != 1)
        return "area.chartStyle";

    // In the EU style the horizontal axis carries the humidity ratio, in the USA style the
    // enthalpy.
    const bool usa = area.chartStyle == 1;
    if (auto field = CheckAxis(settings.horzAxisSettings, "horzAxisSettings",
                               usa ? enthalpyAxisLimits : humidityRatioAxisLimits, usa))
        return field;
    if (auto field = CheckAxis(settings.vertAxisSettings, "vertAxisSettings",
                               usa ? humidityRatioAxisLimits : enthalpyAxisLimits, usa))
        return field;

    if (!isothermStepLimits.Contains(settings.isothermSettings.step))
        return "isothermSettings.step";
    if (!isohumeStepLimits.Contains(settings.isohumeSettings.step))
        return "isohumeSettings.step";
    if (!isohumeTraceStep.Contains(settings.isohumeSettings.traceStep))
        return "isohumeSettings.traceStep";
    if (!isochoreStepLimits.Contains(settings.isochoreSettings.step))
        return "isochoreSettings.step";
    if (!chartPressureRange.Contains(settings.pointSettings.pressure))
        return "pointSettings.pressure";

    if (!CornersWithinLimits(settings))
        return "chartArea.corners";
    return std::nullopt;
}
