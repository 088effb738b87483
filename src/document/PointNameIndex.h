#pragma once

#include <string>
#include <unordered_map>

class CAirPoint;
class CLayer;

// The first air point of each name on one layer, found in constant time. Opening a file
// links every process of a layer to its points by name; scanning the layer for each of
// them would grow with the square of the layer's size. The index is a snapshot: it holds
// while no object of the layer is added, removed or renamed.
class PointNameIndex {
public:
    explicit PointNameIndex(const CLayer& layer);

    // The first air point of the layer with the name, or none.
    CAirPoint* Find(const std::string& name) const;

private:
    std::unordered_map<std::string, CAirPoint*> points;
};
