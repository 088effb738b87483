#include "document/ZoneMembership.h"

#include "document/PsycharDoc.h"
#include "thermo/Air.h"

std::vector<std::string> ZonesContaining(const CPsycharDoc& document, double x, double h) {
    std::vector<std::string> names;
    const CAir model = ZoneModel(document.settings.pointSettings);
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem() || !document.ShowsUserLayer(*layer))
            continue;
        for (const Zone& zone : layer->GetZones())
            if (zone.Contains(model, x, h))
                names.push_back(zone.name);
    }
    return names;
}
