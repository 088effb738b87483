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

// What the axis pages accept for the quantity an axis carries.
struct AxisLimits {
    ValueRange values; // minimum, maximum and crossing
    double minSpan;    // of maximum - minimum: a narrower axis has no readable chart
    double mainUnitMax;
    ValueRange euAngle;
    ValueRange usaAngle; // the USA page's range widened by the style switch's image of the EU one
};

constexpr AxisLimits humidityRatioAxis{{0.0, 2.0}, 0.0001, 2.0, {-85.0, 0.0}, {90.0, 175.0}};
constexpr AxisLimits enthalpyAxis{{-50.0, 800.0}, 0.1, 800.0, {45.0, 90.0}, {0.0, 45.0}};

constexpr ValueRange pageSide{1000.0, 20000.0};
constexpr ValueRange margin{0.0, 400.0};
constexpr ValueRange stampSize{0.0, 9.0};
constexpr ValueRange isothermStep{1.0, 50.0};
constexpr ValueRange isohumeStep{0.1, 1.0};
constexpr ValueRange isohumeTraceStep{0.5, 20.0};
constexpr ValueRange isochoreStep{0.01, 0.1};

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
    if (!limits.values.Contains(axis.maximum) || !(axis.maximum - axis.minimum >= limits.minSpan))
        return field("maximum");
    if (!(axis.mainUnit > 0.0 && axis.mainUnit <= limits.mainUnitMax))
        return field("mainUnit");
    if (!(axis.subUnit > 0.0 && axis.subUnit <= axis.mainUnit) ||
        (axis.maximum - axis.minimum) / axis.subUnit > maxAxisTicks)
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

} // namespace

std::optional<std::string> FindUnusableSetting(const ChartSettings& settings) {
    if (const char* name = FirstNonFiniteField(settings))
        return name;

    const PageSettings& page = settings.page;
    if (!pageSide.Contains(page.width))
        return "page.width";
    if (!pageSide.Contains(page.height))
        return "page.height";

    const ChartAreaSettings& area = settings.area;
    if (!margin.Contains(area.marginLeft))
        return "area.marginLeft";
    if (!margin.Contains(area.marginRight))
        return "area.marginRight";
    if (!margin.Contains(area.marginTop))
        return "area.marginTop";
    if (!margin.Contains(area.marginBottom))
        return "area.marginBottom";
    if (!stampSize.Contains(area.stampSize))
        return "area.stampSize";
    if (area.chartStyle != 0 && area.chartStyle != 1)
        return "area.chartStyle";

    // In the EU style the horizontal axis carries the humidity ratio, in the USA style the
    // enthalpy.
    const bool usa = area.chartStyle == 1;
    if (auto field = CheckAxis(settings.horzAxisSettings, "horzAxisSettings",
                               usa ? enthalpyAxis : humidityRatioAxis, usa))
        return field;
    if (auto field = CheckAxis(settings.vertAxisSettings, "vertAxisSettings",
                               usa ? humidityRatioAxis : enthalpyAxis, usa))
        return field;

    if (!isothermStep.Contains(settings.isothermSettings.step))
        return "isothermSettings.step";
    if (!isohumeStep.Contains(settings.isohumeSettings.step))
        return "isohumeSettings.step";
    if (!isohumeTraceStep.Contains(settings.isohumeSettings.traceStep))
        return "isohumeSettings.traceStep";
    if (!isochoreStep.Contains(settings.isochoreSettings.step))
        return "isochoreSettings.step";
    if (!chartPressureRange.Contains(settings.pointSettings.pressure))
        return "pointSettings.pressure";

    if (!CornersWithinLimits(settings))
        return "chartArea.corners";
    return std::nullopt;
}
