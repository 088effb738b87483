#include "document/RoomLoads.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double r0 = 2500.0; // kJ/kg, as the room computation takes it
constexpr double relativeTolerance = 0.01;
constexpr double heatTolerance = 0.001;   // kW
constexpr double moistureTolerance = 1.0; // g/h

bool Near(double delivered, double wanted, double floor) {
    return std::abs(delivered - wanted) <= std::max(floor, relativeTolerance * std::abs(wanted));
}

} // namespace

double RoomSensibleLoad(const RoomInputs& inputs) {
    return inputs.heatGains / 1000.0;
}

double RoomLatentLoad(const RoomInputs& inputs) {
    return r0 * inputs.wetGains / 3600.0 / 1000.0;
}

std::optional<double> FluxMeetingRoomLoads(const RoomInputs& inputs, ChartState inlet,
                                           ChartState room) {
    const double totalLoad = RoomSensibleLoad(inputs) + RoomLatentLoad(inputs); // kW
    const double flux = totalLoad / (room.h - inlet.h);
    if (!std::isfinite(flux) || !(flux > 0.0) || !MeetsRoomLoads(inputs, inlet, room, flux))
        return std::nullopt;
    return flux;
}

bool MeetsRoomLoads(const RoomInputs& inputs, ChartState inlet, ChartState room, double flux) {
    const double heat = flux * (room.h - inlet.h);                       // kW
    const double moisture = flux * (room.x - inlet.x) * 1000.0 * 3600.0; // g/h
    return Near(heat, RoomSensibleLoad(inputs) + RoomLatentLoad(inputs), heatTolerance) &&
           Near(moisture, inputs.wetGains, moistureTolerance);
}
