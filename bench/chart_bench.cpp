// Cost of building the empty chart after a settings change, as the document does it: both
// axes take their blocks, compute their geometry, the coordinate system is rebuilt, then
// the two grids, the isotherms, the isohumes and the isochores take theirs. Default
// settings on the default landscape page, EU and USA style; the diagram point's state has
// the point ranges of a new document (100000 Pa, 0..2.0 kg/kg, -50..800 °C).
//
// BM_EmptyChart is the whole rebuild; the others time one step each on a chart already
// built, to show where the time goes.
#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/ChartSettings.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isohumes.h"
#include "chart/Isotherms.h"
#include "thermo/Air.h"

#include <benchmark/benchmark.h>

namespace {

// The system objects of a new document with their settings linked as the document links
// them.
struct EmptyChart {
    explicit EmptyChart(int style) : settings(RGB(255, 255, 255)) {
        settings.area.chartStyle = style;
        ApplyStyleDefaults(settings);

        const PointSettings& point = settings.pointSettings;
        air.SetRanges(point.pressure, point.xMin, point.xMax, point.tMin, point.tMax);

        settings.horzAxisSettings.direction = 0;
        settings.horzAxisSettings.chartArea = &chartArea;
        settings.horzAxisSettings.otherAxis = &vertAxis;
        settings.vertAxisSettings.direction = 1;
        settings.vertAxisSettings.chartArea = &chartArea;
        settings.vertAxisSettings.otherAxis = &horzAxis;
        settings.horzGridSettings.axis = &horzAxis;
        settings.vertGridSettings.axis = &vertAxis;
        for (CAir** link : {&settings.isothermSettings.air, &settings.isohumeSettings.air,
                            &settings.isochoreSettings.air})
            *link = &air;
        for (CAxisCrdSys** link :
             {&settings.isothermSettings.coordSystem, &settings.isohumeSettings.coordSystem,
              &settings.isochoreSettings.coordSystem, &settings.pointSettings.coordSystem})
            *link = &coordSystem;

        background.SetParams(settings.page);
        settings.area.pageRect = background.GetPageRect();
        chartArea.SetParams(settings.area);
        Rebuild();
    }

    // The axes, the coordinate system and the grid and isoline families, in the
    // document's order.
    void Rebuild() {
        BuildFrame();
        horzGrid.SetParams(settings.horzGridSettings);
        vertGrid.SetParams(settings.vertGridSettings);
        isotherms.SetParams(settings.isothermSettings);
        isohumes.SetParams(settings.isohumeSettings);
        isochores.SetParams(settings.isochoreSettings);
    }

    void BuildFrame() {
        horzAxis.SetParams(settings.horzAxisSettings);
        vertAxis.SetParams(settings.vertAxisSettings);
        horzAxis.ComputeGeometry();
        vertAxis.ComputeGeometry();
        coordSystem.Build(horzAxis, vertAxis);
    }

    ChartSettings settings;
    CAir air;
    CBackground background{"__Background"};
    CChartArea chartArea{"__ChartArea"};
    CAxis horzAxis{"__HorzAxis"};
    CAxis vertAxis{"__VertAxis"};
    CAxisCrdSys coordSystem;
    CGridLines horzGrid{"__HorzGrid"};
    CGridLines vertGrid{"__VertGrid"};
    CIsotherms isotherms{"__Isotherms"};
    CIsohumes isohumes{"__Isohumes"};
    CIsochores isochores{"__Isochores"};
};

void BM_EmptyChart(benchmark::State& state, int style) {
    EmptyChart chart(style);
    for (auto _ : state) {
        chart.Rebuild();
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_EmptyChart, eu, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EmptyChart, usa, 1)->Unit(benchmark::kMicrosecond);

void BM_AxesAndCoordinateSystem(benchmark::State& state) {
    EmptyChart chart(0);
    for (auto _ : state) {
        chart.BuildFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AxesAndCoordinateSystem)->Unit(benchmark::kMicrosecond);

void BM_Grids(benchmark::State& state) {
    EmptyChart chart(0);
    for (auto _ : state) {
        chart.horzGrid.SetParams(chart.settings.horzGridSettings);
        chart.vertGrid.SetParams(chart.settings.vertGridSettings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Grids)->Unit(benchmark::kMicrosecond);

void BM_Isotherms(benchmark::State& state) {
    EmptyChart chart(0);
    for (auto _ : state) {
        chart.isotherms.SetParams(chart.settings.isothermSettings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Isotherms)->Unit(benchmark::kMicrosecond);

void BM_Isohumes(benchmark::State& state) {
    EmptyChart chart(0);
    for (auto _ : state) {
        chart.isohumes.SetParams(chart.settings.isohumeSettings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Isohumes)->Unit(benchmark::kMicrosecond);

void BM_Isochores(benchmark::State& state) {
    EmptyChart chart(0);
    for (auto _ : state) {
        chart.isochores.SetParams(chart.settings.isochoreSettings);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Isochores)->Unit(benchmark::kMicrosecond);

} // namespace
