#include "ui/panes/ShownLayers.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"

bool IsShownLayer(const CPsycharDoc& document, const CLayer& layer) {
    if (layer.IsSystem() || !layer.IsVisible())
        return false;
    return !document.settings.area.showOnlyActiveLayer || &layer == document.GetActiveLayer();
}
