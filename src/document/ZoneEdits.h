#pragma once

#include "chart/Zone.h"
#include "document/ZonePlace.h"

#include <optional>
#include <string_view>

class CLayer;
class CPsycharDoc;

// The zone at the place, or none (an unknown layer, a system layer, an index past its zones).
Zone* FindZone(const CPsycharDoc& document, const ZonePlace& place);

// Whether a zone of the layer has the name, the one at index except left out.
bool LayerHasZoneNamed(const CLayer& layer, std::string_view name,
                       std::optional<std::size_t> except = std::nullopt);

// The zone dialog's OK on an existing zone: the zone at the place takes the name, colour
// and bounds of zone and moves to the user layer target when that is another layer (to the
// end of its zones). Traced again; marks the document modified and sends HINT_REBUILD; the
// zone stays selected when it was. False, and nothing changed, for an unknown place, a
// target that is no user layer of the document, an empty name, a name another zone of the
// target has, or a zone that has these values already. A zone moved to a layer the chart
// does not show is no longer selected.
bool ReplaceZone(CPsycharDoc& document, const ZonePlace& place, CLayer& target, Zone zone);

// Deletes the zone at the place (the selection with it); marks the document modified and
// sends HINT_REBUILD. False, and nothing changed, for an unknown place.
bool RemoveZone(CPsycharDoc& document, const ZonePlace& place);

// The zone of the user layer holding the state (x in kg/kg, h in kJ/kg), the last drawn
// (topmost) first: what a press on the chart selects; none outside every zone.
std::optional<ZonePlace> ZoneAt(const CPsycharDoc& document, const CLayer& layer, double x,
                                double h);
