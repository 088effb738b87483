#include "ui/logic/PointNames.h"

#include "document/AirPoint.h"
#include "document/Layer.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

std::string FreePointName(const CLayer* layer, const std::string& except) {
    for (int k = 1;; ++k) {
        std::string name = "P" + std::to_string(pointCounter + k);
        if (name != except && (layer == nullptr || layer->FindObject(name) == nullptr))
            return name;
    }
}

std::string NameForNewPoint(const CLayer* layer, const std::string& proposed,
                            const std::string& except, std::string& renameText) {
    if (layer == nullptr || (layer->FindObject(proposed) == nullptr && proposed != except))
        return proposed;
    std::string name = FreePointName(layer, except);
    renameText = FormatMessage(IDS_END_POINT_RENAMED, {proposed, name});
    return name;
}
