#pragma once

#include "chart/ChartState.h"
#include "document/RoomInputs.h"

#include <optional>

// The loads a room process was made for, and whether its supply air meets them. A room's
// loads are not plant demand: its sensible heat gains Q and its latent gains r0 W (W the
// moisture gains, r0 = 2500 kJ/kg as the room computation takes it).
//
// Supply air of dry-air flux m at the inlet state I keeps the room at its state R when
//   m (h_R - h_I) = Q + r0 W   and   m (x_R - x_I) = W
// both hold, which a single m does only when I lies on the room's process line through R.

// Q in kW.
double RoomSensibleLoad(const RoomInputs& inputs);
// r0 W in kW.
double RoomLatentLoad(const RoomInputs& inputs);

// The dry-air flux (kg/s) that meets both loads from the inlet to the room state, or none
// when no positive flux does within the tolerance of MeetsRoomLoads.
std::optional<double> FluxMeetingRoomLoads(const RoomInputs& inputs, ChartState inlet,
                                           ChartState room);

// Whether the flux from the inlet to the room state meets both loads: each within 1 % of
// its size, or 1 W (1 g/h of moisture) where that is larger, which leaves the rounding of
// the dialog's texts well inside.
bool MeetsRoomLoads(const RoomInputs& inputs, ChartState inlet, ChartState room, double flux);
