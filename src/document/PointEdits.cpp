#include "document/PointEdits.h"

#include "document/AirPoint.h"
#include "document/FluxPropagation.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

void FinishPointMove(CPsycharDoc& document, CAirPoint& point) {
    point.UpdateLinked();
    document.SetModifiedFlag();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
}

void EditPoint(CPsycharDoc& document, CAirPoint& point, const PointEdit& edit) {
    point.SetName(edit.name);
    point.SetValuePosition(edit.x, edit.h);
    point.UpdateLinked();
    point.dryAirFlux = edit.dryAirFlux;
    PropagateUserFlux(point);
    point.SetColor(edit.color);
    document.SetModifiedFlag();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
}

bool CanRenamePoint(const CAirPoint& point, const std::string& name) {
    const auto* layer = dynamic_cast<const CLayer*>(point.GetLayer());
    if (layer == nullptr || name.empty())
        return false;
    return name == point.GetName() || layer->FindObject(name) == nullptr;
}
