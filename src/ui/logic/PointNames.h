#pragma once

#include <string>

class CLayer;

// The name the chart view gives a new air point: "P%d" of pointCounter + k for the
// smallest k from 1 whose name no object of the layer has and that is not except (the
// name already given to another point made in the same step). Without a layer, k = 1
// (or 2 when that is except).
std::string FreePointName(const CLayer* layer, const std::string& except = {});
