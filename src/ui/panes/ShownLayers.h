#pragma once

class CLayer;
class CPsycharDoc;

// Whether the points tree and the process list show the objects of the layer: a user
// layer that is visible and, while the document shows only its active layer, active.
bool IsShownLayer(const CPsycharDoc& document, const CLayer& layer);
