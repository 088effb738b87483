#include "document/IsohumePressures.h"

#include "thermo/Air.h"

#include <cstddef>

std::span<const double> IsohumePressures::Get(const CAir& air, int count) {
    if (air.pressure != pressure || air.tMin != tMin || air.SaturationOverIce() != overIce) {
        values.clear();
        pressure = air.pressure;
        tMin = air.tMin;
        overIce = air.SaturationOverIce();
    }
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    for (std::size_t i = values.size(); i < wanted; ++i)
        values.push_back(air.SaturatedVapourPressure(tMin + step * static_cast<int>(i)));
    return {values.data(), wanted};
}

bool IsohumePressures::Holds(const CAir& air, int count) const {
    return air.pressure == pressure && air.tMin == tMin && air.SaturationOverIce() == overIce &&
           (count <= 0 || static_cast<std::size_t>(count) <= values.size());
}
