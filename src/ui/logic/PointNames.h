#pragma once

#include <string>

class CLayer;

// The name the chart view gives a new air point: "P%d" of pointCounter + k for the
// smallest k from 1 whose name no object of the layer has and that is not except (the
// name already given to another point made in the same step). Without a layer, k = 1
// (or 2 when that is except).
std::string FreePointName(const CLayer* layer, const std::string& except = {});

// The name a new point takes when it is made: the proposed one, or, when an object of the
// layer took it meanwhile (an undo brings one back while the view waits) or it is except,
// the free name other than except. A change of name is said in renameText, the status
// bar's text; otherwise renameText is left as it is.
std::string NameForNewPoint(const CLayer* layer, const std::string& proposed,
                            const std::string& except, std::string& renameText);
