#include "chart/ZonePresets.h"

#include "resources/StringIds.h"

#include <algorithm>

namespace {

ZoneBounds Bounds(ZoneRange t, ZoneRange phi, ZoneRange tDewPoint = {}) {
    ZoneBounds bounds;
    bounds.t = t;
    bounds.phi = phi;
    bounds.tDewPoint = tDewPoint;
    return bounds;
}

const ZonePreset presets[] = {
    {"en16798-II-heating", IDS_ZONE_EN16798_HEATING, Bounds({20.0, 24.0}, {25.0, 60.0})},
    {"en16798-II-cooling", IDS_ZONE_EN16798_COOLING, Bounds({23.0, 26.0}, {25.0, 60.0})},
    {"tc99-recommended", IDS_ZONE_TC99_RECOMMENDED,
     Bounds({18.0, 27.0}, {std::nullopt, 60.0}, {-9.0, 15.0})},
    {"tc99-A1", IDS_ZONE_TC99_A1, Bounds({15.0, 32.0}, {8.0, 80.0}, {-12.0, 17.0})},
};

} // namespace

std::span<const ZonePreset> ZonePresets() {
    return presets;
}

const ZonePreset* FindZonePreset(std::string_view id) {
    const auto found = std::find_if(std::begin(presets), std::end(presets),
                                    [id](const ZonePreset& preset) { return preset.id == id; });
    return found == std::end(presets) ? nullptr : &*found;
}
