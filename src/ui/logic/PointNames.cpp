#include "ui/logic/PointNames.h"

#include "document/AirPoint.h"
#include "document/Layer.h"

std::string FreePointName(const CLayer* layer, const std::string& except) {
    for (int k = 1;; ++k) {
        std::string name = "P" + std::to_string(pointCounter + k);
        if (name != except && (layer == nullptr || layer->FindObject(name) == nullptr))
            return name;
    }
}
