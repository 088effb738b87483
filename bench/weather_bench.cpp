// Weather data benchmarks:
//   BM_ImportWeather  ReadWeatherFile of an EPW year of 8760 hours: the file read, the
//                     lines parsed and each hour's state computed
//   BM_DrawWeather    the density layer of that year on the default chart with its legend,
//                     placed and drawn through a recording device context
#include "document/PsycharDoc.h"
#include "file/WeatherReader.h"
#include "support/RecordingDC.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A year with a daily and a yearly swing, as an EPW file with the fields of a real one.
std::string EpwYear() {
    std::string text = "LOCATION,Bench,,XX,made,100000,50.0,20.0,1.0,200.0\n";
    for (int i = 0; i < 7; ++i)
        text += "HEADER LINE,0\n";
    char line[256];
    for (int hour = 0; hour < 8760; ++hour) {
        const double t =
            8 - 12 * std::cos(2 * M_PI * hour / 8760) - 5 * std::cos(2 * M_PI * hour / 24);
        const double tDew = t - 3 - 3 * std::sin(hour * 0.37);
        std::snprintf(
            line, sizeof line,
            "1999,%d,%d,%d,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,%.1f,%.1f,%d,"
            "%d,0,0,315,0,0,0,0,0,0,0,200,3.1,5,5,16.1,1200,9,999999999,0,0.14,0,88,"
            "0.0,0.0,0.0\n",
            hour / 730 + 1, hour / 24 % 28 + 1, hour % 24 + 1, t, tDew, 70, 98000 + hour % 500);
        text += line;
    }
    return text;
}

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
