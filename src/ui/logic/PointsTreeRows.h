#pragma once

#include <array>
#include <string>

class CAirPoint;

// The rows of the points tree, made from the model: an entry per point under its layer's
// entry (image 1, the point's name), and the point's sixteen parameter entries (images 2
// to 17) under it. The tree inserts them.

// The parameter entries under a point's tree entry.
constexpr int parameterEntryCount = 16;

// The texts of the point's parameter entries in order, formatted anew: pressure, t, phi, x,
// h, specific volume, density, dew point, wet bulb, vapour pressure, saturation humidity
// ratio, fog, the dry-air, moist-air and volume fluxes, and the state.
std::array<std::string, parameterEntryCount> ParameterEntryTexts(CAirPoint& point);
