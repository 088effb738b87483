#pragma once

#include <cstdint>

// The kinds of air process; the numbers are those stored in chart files (4-byte int).
enum class ProcessType : std::int32_t {
    Heating = 1,
    Cooling = 2,
    Spraying = 3,
    SteamInjection = 4,
    Mixing = 5,
    FogRemoving = 6,
    Polytropic = 7, // the room process is a polytropic process too
};

// Whether a number read from a file names one of the kinds above.
constexpr bool IsProcessType(std::int32_t value) {
    return value >= static_cast<std::int32_t>(ProcessType::Heating) &&
           value <= static_cast<std::int32_t>(ProcessType::Polytropic);
}
