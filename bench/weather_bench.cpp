// Weather data benchmarks:
//   BM_ImportWeather  ReadWeatherFile of an EPW year of 8760 hours: the file read, the
//                     lines parsed and each hour's state computed
//   BM_DrawWeather    the density layer of that year on the default chart with its legend,
//                     placed and drawn through a recording device context
//   BM_AnnualEnergy   the annual energy of a six-process unit over that year: a heat
//                     recovery, a mixing with return air, a cooling coil, a reheat, a steam
//                     humidifier and a fan; compare with BM_SaturationPressureChained of
//                     thermo_bench in the same run
//   BM_AnnualEnergyShortOfExtractAir  the same with a third of the extract air, the heat
//                     recovery limited by it in the cold hours
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/AnnualEnergy.h"
#include "document/FanEdits.h"
#include "document/HeatRecoveryEdits.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "file/WeatherReader.h"
#include "support/RecordingDC.h"

#include "WeatherYear.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void BM_ImportWeather(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("psychar-bench-" + std::to_string(getpid()) + ".epw");
    std::ofstream(path, std::ios::binary) << EpwYear();
    for (auto _ : state) {
        const WeatherImport import = ReadWeatherFile(path, {100000, false});
        if (!import.data || import.data->hours.size() != 8760)
            state.SkipWithError("the year was not read whole");
        benchmark::DoNotOptimize(import.data);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ImportWeather)->Unit(benchmark::kMillisecond);

void BM_DrawWeather(benchmark::State& state) {
    CPsycharDoc document;
    document.NewDocument();
    WeatherImport import = ReadWeather(EpwYear(), {100000, false});
    document.SetWeather(std::move(import.data));
    RecordingDC dc;
    for (auto _ : state) {
        dc.ClearCalls();
        document.DrawWeatherData(dc);
        benchmark::DoNotOptimize(dc.GetCalls().data());
    }
}
BENCHMARK(BM_DrawWeather)->Unit(benchmark::kMillisecond);

CAirPoint* Point(CPsycharDoc& document, const char* name, double x, double t, double flux) {
    CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, t), name, {});
    point->dryAirFlux = flux;
    return point;
}

void Join(CPsycharDoc& document, ProcessType type, CAirPoint* start, CAirPoint* end,
          double parameter1, double parameter2, CAirPoint* second = nullptr) {
    auto process = std::make_unique<CAirProcess>(type, 0);
    process->SetParameter1(parameter1);
    process->SetParameter2(parameter2);
    process->SetStartPoint(start);
    if (second != nullptr)
        process->SetSecondPoint(second);
    process->AttachEndPoint(end);
    document.GetActiveLayer()->AddObject(std::move(process));
}

// The six-process unit over the year; with less extract than outdoor air the heat recovery
// is limited by the extract air in the cold hours.
void RunAnnualEnergy(benchmark::State& state, double extractFlux) {
    CPsycharDoc document;
    document.NewDocument();
    WeatherImport import = ReadWeather(EpwYear(), {100000, false});
    document.SetWeather(std::move(import.data));
    CAirPoint* O = Point(document, "O", 0.003, 0.0, 1.0);
    CAirPoint* E = Point(document, "E", 0.008, 22.0, 1.0);
    CompleteHeatRecovery(document, *O, *E, {"S", "X"}, {HeatRecoveryKind::Sensible, 0.7, 0}, {});
    E->dryAirFlux = extractFlux;
    CAirPoint* S = dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("S"));
    CAirPoint* R = Point(document, "R", 0.008, 22.0, 1.0);
    CAirPoint* M = Point(document, "M", 0.006, 18.0, 2.0);
    CAirPoint* C = Point(document, "C", 0.006, 12.0, 2.0);
    CAirPoint* H = Point(document, "H", 0.006, 18.0, 2.0);
    CAirPoint* D = Point(document, "D", 0.007, 18.5, 2.0);
    Join(document, ProcessType::Mixing, S, M, 0.5, 0.0, R);
    Join(document, ProcessType::Cooling, M, C, 0.1, 8.0);
    Join(document, ProcessType::Heating, C, H, 6.0, 6.0);
    Join(document, ProcessType::SteamInjection, H, D, 2675.0, 0.001);
    CompleteFan(document, *D, "F", {1500.0, 1.0}, {});
    for (auto _ : state) {
        const AnnualEnergyResult result = ComputeAnnualEnergy(document, *O);
        if (!result.energy || result.energy->processes.size() != 6)
            state.SkipWithError("the chain was not six processes");
        benchmark::DoNotOptimize(result.energy);
    }
}

void BM_AnnualEnergy(benchmark::State& state) {
    RunAnnualEnergy(state, 1.0);
}
BENCHMARK(BM_AnnualEnergy)->Unit(benchmark::kMillisecond);

void BM_AnnualEnergyShortOfExtractAir(benchmark::State& state) {
    RunAnnualEnergy(state, 0.3);
}
BENCHMARK(BM_AnnualEnergyShortOfExtractAir)->Unit(benchmark::kMillisecond);

} // namespace
