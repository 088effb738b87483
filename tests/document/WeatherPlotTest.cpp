#include "document/WeatherPlot.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/GridLines.h"
#include "document/PsycharDoc.h"
#include "support/RecordingDC.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = RecordingDC::CallKind;

WeatherHour HourAt(double t, double x) {
    return {2023, 1, 1, 1, x, CAir::Enthalpy(x, t)};
}

class WeatherPlotTest : public ::testing::Test {
protected:
    WeatherPlotTest() : document(std::make_unique<CPsycharDoc>()) { document->NewDocument(); }

    // The calls of a whole picture of the document.
    std::vector<RecordingDC::Call> Picture() const {
        RecordingDC dc;
        document->DrawLayers(&dc, document->GetPageRect());
        return dc.GetCalls();
    }

    // n hours at t and x, named.
    static WeatherData Hours(std::size_t n, double t, double x) {
        WeatherData data;
        data.name = "year.epw";
        data.hours.assign(n, HourAt(t, x));
        return data;
    }

    const ScopedLanguage language;
    std::unique_ptr<CPsycharDoc> document;
};

TEST_F(WeatherPlotTest, FewHoursAreDotsAndHoursOutsideAreCounted) {
    WeatherData data = Hours(WeatherPlot::dotLimit - 3, 20, 0.008);
    data.hours.push_back(HourAt(20, 0.5)); // far beyond the chart's x
    data.hours.push_back(HourAt(20, 0.3));
    const WeatherPlot plot = PlaceWeather(data, *document->GetCoordSystem(),
                                          document->GetChartArea()->GetRect(), {0, 0}, {100, 100});
    EXPECT_TRUE(plot.dots);
    EXPECT_TRUE(plot.cells.empty());
    EXPECT_EQ(plot.shown, WeatherPlot::dotLimit - 3);
    EXPECT_EQ(plot.outside, 2u);
    EXPECT_EQ(plot.points.size(), plot.shown);

    document->SetWeather(data);
    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    EXPECT_GE(dc.CountOf(Kind::Ellipse), plot.shown);
    EXPECT_TRUE(dc.FindText("Weather data: year.epw"));
    EXPECT_TRUE(dc.FindText("297 h on the chart, 2 h outside it"));
    EXPECT_FALSE(dc.FindText("Hours per cell"));
}

TEST_F(WeatherPlotTest, ManyHoursFillTheGridsCellsByClass) {
    WeatherData data = Hours(1000, 20, 0.008);
    for (int i = 0; i < 7; ++i)
        data.hours.push_back(HourAt(0, 0.002));
    const PageRect area = document->GetChartArea()->GetRect();
    const WeatherGrid grid = WeatherGridOf(document->GetHorzGrid()->GetSegments(),
                                           document->GetVertGrid()->GetSegments(), area);
    const WeatherPlot plot =
        PlaceWeather(data, *document->GetCoordSystem(), area, grid.origin, grid.cell);
    EXPECT_FALSE(plot.dots);
    ASSERT_EQ(plot.cells.size(), 2u);
    EXPECT_EQ(plot.shown, 1007u);
    for (const WeatherPlot::Cell& cell : plot.cells) {
        const PagePoint at = document->GetCoordSystem()->ChartToPage(
            cell.hours == 1000 ? 0.008 : 0.002,
            CAir::Enthalpy(cell.hours == 1000 ? 0.008 : 0.002, cell.hours == 1000 ? 20 : 0));
        EXPECT_TRUE(cell.rect.Contains(at)) << cell.hours;
        EXPECT_TRUE(cell.hours == 1000 || cell.hours == 7);
        // A part of a division of the grid each way.
        EXPECT_LE(cell.rect.Width(), grid.cell.cx);
        EXPECT_LE(cell.rect.Height(), grid.cell.cy);
    }
    EXPECT_EQ(WeatherClassColor(1000), weatherClasses[5].color);
    EXPECT_EQ(WeatherClassColor(7), weatherClasses[1].color);
    EXPECT_EQ(WeatherClassColor(4), weatherClasses[0].color);

    document->SetWeather(data);
    RecordingDC dc;
    document->DrawLayers(&dc, document->GetPageRect());
    std::size_t filled = 0;
    for (const RecordingDC::Call* call : dc.CallsOf(Kind::FillSolidRect))
        filled += call->fillColor == weatherClasses[5].color ? 1 : 0;
    EXPECT_EQ(filled, 1u);
    EXPECT_TRUE(dc.FindText("1007 h on the chart, 0 h outside it"));
    EXPECT_TRUE(dc.FindText("Hours per cell"));
    EXPECT_TRUE(dc.FindText("100+"));
    EXPECT_TRUE(dc.FindText("5-9"));
}

TEST_F(WeatherPlotTest, TheClassesStayApartInGrey) {
    // The lightest class stands off the white paper; each next one is darker by a step a
    // grey print keeps.
    double previous = 255 - 15 + 30;
    for (const WeatherClass& weatherClass : weatherClasses) {
        const COLORREF c = weatherClass.color;
        const double grey = 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
        EXPECT_LT(grey, previous - 30) << weatherClass.lowest;
        previous = grey;
    }
}

TEST_F(WeatherPlotTest, TheGridsCellIsAPartOfADivisionOfEachGrid) {
    const PageRect area = document->GetChartArea()->GetRect();
    const std::vector<PagePoint>& upright = document->GetHorzGrid()->GetSegments();
    ASSERT_GE(upright.size(), 4u);
    const WeatherGrid grid = WeatherGridOf(upright, document->GetVertGrid()->GetSegments(), area);
    // The grid of the x axis runs upright on the default chart.
    EXPECT_EQ(grid.cell.cx, (upright[2].x - upright[0].x) / cellsPerDivision);
    EXPECT_EQ(grid.origin.x, upright[0].x);
    EXPECT_GT(grid.cell.cy, 0);
    // No grid: a hundredth of the area.
    const WeatherGrid none = WeatherGridOf({}, {}, area);
    EXPECT_EQ(none.cell.cx, area.Normalized().Width() / 100);
}

TEST_F(WeatherPlotTest, AHiddenOrRemovedWeatherLeavesThePictureAsItWas) {
    const std::vector<RecordingDC::Call> plain = Picture();
    document->SetWeather(Hours(500, 20, 0.008));
    EXPECT_GT(Picture().size(), plain.size());
    document->ShowWeather(false);
    EXPECT_EQ(Picture().size(), plain.size());
    document->ShowWeather(true);
    document->SetWeather(std::nullopt);
    EXPECT_EQ(Picture().size(), plain.size());
}

} // namespace
