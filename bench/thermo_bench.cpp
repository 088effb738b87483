// Cost of the moist-air properties: one saturation pressure, the Newton inversion, and
// SetXH in each region with the point ranges of a new document (100000 Pa, 0..2.0 kg/kg,
// -50..800 °C). SetXH of unsaturated air leaves the dew point and the wet bulb to their
// first read: BM_SetXHWithoutWetBulb is the state a point, an isoline or the cursor
// needs, BM_SetXHWithWetBulb adds the read of the wet bulb (its regula falsi) as the
// point texts do. Compare each with BM_SaturationPressureChained of the same run. The
// winter pairs compare the classic model (water) with saturation over ice (ice) at -20 °C.
#include "thermo/Air.h"
#include "thermo/Steam.h"

#include <benchmark/benchmark.h>

namespace {

CAir DefaultPointState() {
    CAir air;
    air.SetRanges(100000, 0, 2.0, -50, 800);
    return air;
}

void BM_SaturationPressure(benchmark::State& state) {
    const CSteam steam;
    double T = 293.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(steam.SaturationPressure(T));
    }
}
BENCHMARK(BM_SaturationPressure);

// The same call when each argument depends on the previous result, as in the regula falsi
// where every iterate needs F of the one before: latency instead of throughput.
void BM_SaturationPressureChained(benchmark::State& state) {
    const CSteam steam;
    double T = 293.15;
    for (auto _ : state) {
        T = 293.15 + steam.SaturationPressure(T) * 1e-300;
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_SaturationPressureChained);

void BM_SaturationTemperature(benchmark::State& state) {
    const CSteam steam;
    double p = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(steam.SaturationTemperature(p));
    }
}
BENCHMARK(BM_SaturationTemperature);

// SetXH of (x in kg/kg, h in kJ/kg).
void BM_SetXH(benchmark::State& state, double x, double h) {
    CAir air = DefaultPointState();
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(air.SetXH(x, h));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_SetXH, water_fog_0_02_57_33, 0.02, 57.33);
BENCHMARK_CAPTURE(BM_SetXH, ice_fog_0_01_5, 0.01, 5.0);

// Unsaturated air at 20 °C, 67 %: (0.01 kg/kg, 45.6 kJ/kg).
void BM_SetXHWithoutWetBulb(benchmark::State& state) {
    CAir air = DefaultPointState();
    double x = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(air.SetXH(x, 45.6));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SetXHWithoutWetBulb);

// Winter air at -20 °C, 80 % over ice (0.000507 kg/kg) in both saturation models: the
// water path is the classic model, the ice path takes the saturation over ice.
void BM_SetXHWinterWithoutWetBulb(benchmark::State& state, bool overIce) {
    CAir air = DefaultPointState();
    air.SetSaturationOverIce(overIce);
    double x = 0.000507;
    const double h = CAir::Enthalpy(x, -20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(air.SetXH(x, h));
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_SetXHWinterWithoutWetBulb, water, false);
BENCHMARK_CAPTURE(BM_SetXHWinterWithoutWetBulb, ice, true);

// The saturation pressure at -20 °C in both models, each call on the previous result.
void BM_SaturatedVapourPressureWinterChained(benchmark::State& state, bool overIce) {
    CAir air = DefaultPointState();
    air.SetSaturationOverIce(overIce);
    double t = -20;
    for (auto _ : state) {
        t = -20 + air.SaturatedVapourPressure(t) * 1e-300;
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK_CAPTURE(BM_SaturatedVapourPressureWinterChained, water, false);
BENCHMARK_CAPTURE(BM_SaturatedVapourPressureWinterChained, ice, true);

void BM_SetXHWithWetBulb(benchmark::State& state) {
    CAir air = DefaultPointState();
    double x = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        air.SetXH(x, 45.6);
        benchmark::DoNotOptimize(air.tWetBulb());
    }
}
BENCHMARK(BM_SetXHWithWetBulb);

// The isohume search: the temperature of 50 % air with 50 kJ/kg.
void BM_TemperatureAtPhi(benchmark::State& state) {
    const CAir air = DefaultPointState();
    double h = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(air.TemperatureAtPhi(h, 0.5));
    }
}
BENCHMARK(BM_TemperatureAtPhi);

} // namespace
