#include "chart/Axis.h"
#include "chart/ChartLogo.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isotherms.h"
#include "chart/ShownScale.h"
#include "thermo/DisplayUnits.h"

#include "chart/DefaultChartFixture.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The chart with its labels in SI with g/kg and in inch-pound: ticks, labels, grid lines and
// isotherms at round values of the shown unit, the chart's SI geometry unchanged.
namespace {

struct ShownChart : DefaultChartFixture {
    explicit ShownChart(UnitSystem units, int style = 0) : DefaultChartFixture(style) {
        chartArea.SetDisplayUnits(units);
        Update();
        horzGrid.SetParams(settings.horzGridSettings);
        vertGrid.SetParams(settings.vertGridSettings);
        isotherms.SetParams(settings.isothermSettings);
    }
    // The chart values (x, h) at a page point.
    std::pair<double, double> ValuesAt(PagePoint p) const {
        double x = 0.0, h = 0.0;
        coordSystem.PageToChart(p.x, p.y, x, h);
        return {x, h};
    }
    CGridLines horzGrid{"__HorzGrid"};
    CGridLines vertGrid{"__VertGrid"};
    CIsotherms isotherms{"__Isotherms"};
};

// How far a value lies from the nearest multiple of the step, in steps.
double OffDivision(double value, double step) {
    const double steps = value / step;
    return std::fabs(steps - std::round(steps));
}

double Shown(Quantity quantity, double value) {
    return ToShown(UnitSystem::InchPound, quantity, value);
}

} // namespace

TEST(ShownScaleTest, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double step, round;
    };
    const Case cases[] = {{70.0, 50.0}, {4.2992, 5.0}, {1.8, 2.0},  {3.6, 5.0},
                          {10.0, 10.0}, {7.0, 5.0},    {0.35, 0.5}, {150.0, 200.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundStep(c.step), c.round) << c.step;
    EXPECT_TRUE(ShownScale::Of(UnitSystem::SIGramsPerKilogram, Quantity::Enthalpy).identity);
    const ShownScale fahrenheit = ShownScale::Of(UnitSystem::InchPound, Quantity::Temperature);
    EXPECT_FALSE(fahrenheit.identity);
    EXPECT_DOUBLE_EQ(fahrenheit.ToShown(100.0), 212.0);
    EXPECT_DOUBLE_EQ(fahrenheit.FromShown(-58.0), -50.0);
}

// In g/kg the humidity ratio axis keeps every tick of kg/kg and reads its labels in g/kg.
TEST(ShownUnitsChartTest, GramsPerKilogramRelabelsTheSameTicks) {
    ShownChart si(UnitSystem::SI);
    ShownChart grams(UnitSystem::SIGramsPerKilogram);
    EXPECT_EQ(grams.horzAxis.GetMainTicks(), si.horzAxis.GetMainTicks());
    EXPECT_EQ(grams.horzAxis.GetSubTicks(), si.horzAxis.GetSubTicks());
    EXPECT_EQ(grams.horzGrid.GetSegments(), si.horzGrid.GetSegments());
    EXPECT_EQ(grams.horzAxis.GetLabels(), (std::vector<std::string>{"0", "10", "20", "30", "40",
                                                                    "50", "60", "70", "80", "90"}));
    EXPECT_EQ(grams.horzAxis.GetCaption(), " g/kg");
    // The enthalpy axis and the isotherms are those of SI.
    EXPECT_EQ(grams.vertAxis.GetLabels(), si.vertAxis.GetLabels());
    EXPECT_EQ(grams.isotherms.GetLeftLabels(), si.isotherms.GetLeftLabels());
}

// In inch-pound each main tick lies at its label's value: multiples of 50 gr/lb and of
// 5 Btu/lb, in both chart styles; the captions name the units.
TEST(ShownUnitsChartTest, InchPoundTicksSitAtTheirRoundLabels) {
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style == 0 ? "EU" : "USA");
        const ShownChart chart(UnitSystem::InchPound, style);
        const CAxis& xAxis = style == 0 ? chart.horzAxis : chart.vertAxis;
        const CAxis& hAxis = style == 0 ? chart.vertAxis : chart.horzAxis;
        EXPECT_EQ(xAxis.GetCaption(), " gr/lb");
        EXPECT_EQ(hAxis.GetCaption(), "Btu/lb");
        for (const auto* axis : {&xAxis, &hAxis}) {
            const bool isX = axis == &xAxis;
            const double step = isX ? 50.0 : 5.0;
            const std::vector<std::string>& labels = axis->GetLabels();
            ASSERT_GT(labels.size(), 5u);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const double label = std::stod(labels[i]);
                EXPECT_EQ(OffDivision(label, step), 0.0) << labels[i];
                if (i > 0) {
                    EXPECT_DOUBLE_EQ(label - std::stod(labels[i - 1]), step);
                }
                const auto [x, h] = chart.ValuesAt(axis->GetMainTicks()[2 * i]);
                const double shown =
                    isX ? Shown(Quantity::HumidityRatio, x) : Shown(Quantity::Enthalpy, h);
                // A page unit is about 0.24 gr/lb and 0.04 Btu/lb on the default page.
                EXPECT_NEAR(shown, label, isX ? 0.5 : 0.1) << labels[i];
            }
        }
    }
}

TEST(ShownUnitsChartTest, InchPoundGridLinesFollowTheRoundDivisions) {
    struct Case {
        int style;
        double xMinimum;
        const char* what;
    };
    const Case cases[] = {
        {0, 0.0, "EU defaults"},
        {0, -0.005, "EU, x from -0.005"},
        {1, 0.0, "USA defaults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownChart chart(UnitSystem::InchPound, c.style);
        AxisSettings& xAxis =
            c.style == 0 ? chart.settings.horzAxisSettings : chart.settings.vertAxisSettings;
        xAxis.minimum = c.xMinimum;
        chart.Update();
        chart.horzGrid.SetParams(chart.settings.horzGridSettings);
        chart.vertGrid.SetParams(chart.settings.vertGridSettings);
        const CGridLines& hGrid = c.style == 0 ? chart.vertGrid : chart.horzGrid;
        const CGridLines& xGrid = c.style == 0 ? chart.horzGrid : chart.vertGrid;
        ASSERT_FALSE(hGrid.GetSegments().empty());
        for (const PagePoint& p : hGrid.GetSegments())
            EXPECT_LT(OffDivision(Shown(Quantity::Enthalpy, chart.ValuesAt(p).second), 5.0), 0.03)
                << p.x << ", " << p.y;
        for (const PagePoint& p : xGrid.GetSegments())
            EXPECT_LT(OffDivision(Shown(Quantity::HumidityRatio, chart.ValuesAt(p).first), 50.0),
                      0.03)
                << p.x << ", " << p.y;
    }
}

// The isotherms lie at round °F: every label is a multiple of its step, the last one
// inside carries "°F", and the fog wedge of 0 °C is drawn though no step meets 32 °F.
TEST(ShownUnitsChartTest, InchPoundIsothermsAtRoundFahrenheit) {
    const ShownChart si(UnitSystem::SI);
    const ShownChart chart(UnitSystem::InchPound);
    const std::vector<std::string>& left = chart.isotherms.GetLeftLabels();
    const std::vector<std::string>& fog = chart.isotherms.GetFogLabels();
    ASSERT_GT(left.size(), 3u);
    ASSERT_GT(fog.size(), 3u);
    int withUnit = 0;
    for (const std::vector<std::string>* labels : {&left, &fog})
        for (const std::string& label : *labels) {
            EXPECT_EQ(OffDivision(std::stod(label), 5.0), 0.0) << label;
            withUnit += label.ends_with("  °F") ? 1 : 0;
        }
    EXPECT_EQ(withUnit, 2);
    // From -55 °F, the first step above -50 °C, labelled every 25 °F along the edge.
    EXPECT_EQ(left.front(), "-50");
    EXPECT_EQ(chart.isotherms.GetWedgeApex(), si.isotherms.GetWedgeApex());
    // An isotherm starts where the chart puts its temperature at x = 0.
    const PagePoint start = chart.coordSystem.ChartToPage(0.0, CAir::Enthalpy(0.0, 10.0));
    const auto& starts = chart.isotherms.GetStartPoints();
    EXPECT_NE(std::find(starts.begin(), starts.end(), start), starts.end()) << "50 °F";
}

// The isochores lie at whole ft3/lb, labelled with them; density labels (the default, as in
// SI the densities of the round volumes) read lb/ft3.
TEST(ShownUnitsChartTest, InchPoundIsochoresAtWholeCubicFeetPerPound) {
    ShownChart chart(UnitSystem::InchPound);
    chart.settings.isochoreSettings.densityLabels = 0;
    CIsochores isochores{"__Isochores"};
    isochores.SetParams(chart.settings.isochoreSettings);
    const double first = Shown(Quantity::SpecificVolume, isochores.GetFirstVolume());
    EXPECT_NEAR(first, std::round(first), 1e-9);
    const std::vector<std::string>& labels = isochores.GetLabels();
    ASSERT_GT(labels.size(), 2u);
    int withUnit = 0;
    for (const std::string& label : labels) {
        EXPECT_EQ(OffDivision(std::stod(label), 1.0), 0.0) << label;
        withUnit += label.ends_with("  ft³/lb") ? 1 : 0;
    }
    EXPECT_EQ(withUnit, 1);
    // The cursor point the isochores leave at the last corner is that of SI: it is saved.
    ShownChart si(UnitSystem::SI);
    CIsochores siIsochores{"__Isochores"};
    siIsochores.SetParams(si.settings.isochoreSettings);
    EXPECT_EQ(chart.air.x, si.air.x);
    EXPECT_EQ(chart.air.h, si.air.h);

    chart.settings.isochoreSettings.densityLabels = 1;
    isochores.SetParams(chart.settings.isochoreSettings);
    EXPECT_TRUE(isochores.GetLabels().front().starts_with("0.0"));
    EXPECT_EQ(std::count_if(isochores.GetLabels().begin(), isochores.GetLabels().end(),
                            [](const std::string& label) { return label.ends_with("  lb/ft³"); }),
              1);
}

TEST(ShownUnitsChartTest, TheLogoGivesThePressureInPsia) {
    const ShownChart chart(UnitSystem::InchPound);
    CChartLogo logo;
    logo.SetParams(chart.chartArea, 101325.0);
    EXPECT_EQ(logo.GetTexts()[2], "p = 14.696 psia");
    const ScopedLanguage polish(Language::Polish, ',');
    logo.SetParams(chart.chartArea, 101325.0);
    EXPECT_EQ(logo.GetTexts()[2], "p = 14,696 psia");
}
