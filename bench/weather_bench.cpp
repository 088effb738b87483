// Weather data benchmarks:
//   BM_ImportWeather  ReadWeatherFile of an EPW year of 8760 hours: the file read, the
//                     lines parsed and each hour's state computed
//   BM_DrawWeather    the density layer of that year on the default chart with its legend,
//                     placed and drawn through a recording device context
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

} // namespace
