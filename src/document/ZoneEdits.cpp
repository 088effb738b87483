#include "document/ZoneEdits.h"

#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "thermo/Air.h"

#include <algorithm>

namespace {

CLayer* UserLayerOf(const CPsycharDoc& document, std::string_view name) {
    CLayer* layer = document.FindLayer(name);
    return layer != nullptr && !layer->IsSystem() ? layer : nullptr;
}

bool IsLayerOf(const CPsycharDoc& document, const CLayer& layer) {
    return std::any_of(document.GetLayers().begin(), document.GetLayers().end(),
                       [&layer](const auto& own) { return own.get() == &layer; });
}

} // namespace

Zone* FindZone(const CPsycharDoc& document, const ZonePlace& place) {
    CLayer* layer = UserLayerOf(document, place.layer);
    if (layer == nullptr || place.index >= layer->GetZones().size())
        return nullptr;
    return &layer->GetZones()[place.index];
}

bool LayerHasZoneNamed(const CLayer& layer, std::string_view name,
                       std::optional<std::size_t> except) {
    const std::vector<Zone>& zones = layer.GetZones();
    for (std::size_t index = 0; index < zones.size(); ++index)
        if (index != except && zones[index].name == name)
            return true;
    return false;
}

bool ReplaceZone(CPsycharDoc& document, const ZonePlace& place, CLayer& target, Zone zone) {
    Zone* edited = FindZone(document, place);
    if (edited == nullptr || target.IsSystem() || !IsLayerOf(document, target) || zone.name.empty())
        return false;
    const bool sameLayer = target.GetName() == place.layer;
    if (LayerHasZoneNamed(target, zone.name,
                          sameLayer ? std::optional<std::size_t>(place.index) : std::nullopt))
        return false;
    if (sameLayer && edited->name == zone.name && edited->color == zone.color &&
        edited->bounds == zone.bounds)
        return false;
    document.TraceZone(zone);
    if (sameLayer) {
        *edited = std::move(zone);
    } else {
        const bool wasSelected = document.GetSelectedZone() == place;
        std::vector<Zone>& from = UserLayerOf(document, place.layer)->GetZones();
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(place.index));
        target.GetZones().push_back(std::move(zone));
        // The zones after it on its first layer moved down by one: a selection of one of
        // them would name another now. A zone moved to a layer not shown is no selection.
        if (wasSelected && document.ShowsUserLayer(target))
            document.SelectZone({target.GetName(), target.GetZones().size() - 1});
        else
            document.ClearSelection();
    }
    document.SetModifiedFlag();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

bool RemoveZone(CPsycharDoc& document, const ZonePlace& place) {
    if (FindZone(document, place) == nullptr)
        return false;
    if (document.GetSelectedZone())
        document.ClearSelection();
    std::vector<Zone>& zones = UserLayerOf(document, place.layer)->GetZones();
    zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(place.index));
    document.SetModifiedFlag();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

std::optional<ZonePlace> ZoneAt(const CPsycharDoc& document, const CLayer& layer, double x,
                                double h) {
    const CAir model = ZoneModel(document.settings.pointSettings);
    const std::vector<Zone>& zones = layer.GetZones();
    for (std::size_t index = zones.size(); index-- > 0;)
        if (!zones[index].outline.empty() && zones[index].Contains(model, x, h))
            return ZonePlace{layer.GetName(), index};
    return std::nullopt;
}
