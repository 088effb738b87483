#include "ui/logic/PointsTreeRows.h"

#include "document/AirPoint.h"
#include "document/Layer.h"
#include "ui/logic/PointsTreeView.h"

#include <string>

int FillInfo(CGrphObj& object, CPointsTreeView* view) {
    if (view == nullptr)
        return 0;
    auto* point = dynamic_cast<CAirPoint*>(&object);
    if (point == nullptr)
        return 1;
    const auto* owner = dynamic_cast<const CLayer*>(point->GetLayer());
    const TreeItem entry =
        view->InsertEntry(owner ? owner->GetTreeItem() : noTreeItem, point->GetName(), 1, point);
    point->SetTreeItem(entry);
    if (!view->DefersParameterEntries(entry))
        InsertParameterEntries(*point, view);
    view->EnsureVisible(entry);
    return 1;
}

void InsertParameterEntries(CAirPoint& point, CPointsTreeView* view) {
    const PointTexts& shown = point.FormatTexts();
    const std::string* const entries[parameterEntryCount] = {&shown.pressure,   &shown.t,
                                                             &shown.phi,        &shown.x,
                                                             &shown.h,          &shown.v,
                                                             &shown.density,    &shown.dewPoint,
                                                             &shown.wetBulb,    &shown.pv,
                                                             &shown.xSat,       &shown.fog,
                                                             &shown.dryAirFlux, &shown.moistAirFlux,
                                                             &shown.volumeFlux, &shown.state};
    for (int i = 0; i < parameterEntryCount; ++i)
        view->InsertEntry(point.GetTreeItem(), *entries[i], 2 + i, &point);
}

int UpdateTreeEntry(CAirPoint& point, CPointsTreeView* view) {
    if (view == nullptr || point.GetTreeItem() == noTreeItem)
        return 0;
    view->DeleteChildren(point.GetTreeItem());
    if (!view->DefersParameterEntries(point.GetTreeItem()))
        InsertParameterEntries(point, view);
    return 1;
}
