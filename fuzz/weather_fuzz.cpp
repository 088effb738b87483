// Reads the input as a weather file (EPW or CSV) in both saturation models: it must refuse
// or read it, never crash, hang or give an hour without finite numbers.
#include "file/WeatherReader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool overIce : {false, true}) {
        const WeatherImport import = ReadWeather(text, {100000, overIce});
        if (import.data && import.data->hours.empty())
            std::abort();
        if (import.data)
            for (const WeatherHour& hour : import.data->hours)
                if (!std::isfinite(hour.x) || !std::isfinite(hour.h) || hour.x < 0)
                    std::abort();
    }
    return 0;
}
