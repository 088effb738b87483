#include "ui/logic/LayersModel.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/EditStep.h"
#include "ui/logic/UiServices.h"

CLayersModel::CLayersModel(CPsycharDoc& document, IEditHistory* history)
    : document(document), history(history) {
    Refresh();
}

void CLayersModel::Refresh() {
    entries.clear();
    selection = -1;
    const bool onlyActive = IsShowOnlyActive();
    document.ForEachLayer([&](CLayer& layer) {
        if (layer.IsSystem())
            return;
        const bool checked = layer.IsVisible() && (!onlyActive || layer.IsActive());
        if (&layer == document.GetActiveLayer())
            selection = static_cast<int>(entries.size());
        entries.push_back({&layer, "  " + layer.GetName(), checked});
    });
}

std::string CLayersModel::GetActiveLayerText() const {
    const CLayer* active = document.GetActiveLayer();
    return LoadString(IDS_ACTIVE_LAYER) + (active ? active->GetName() : std::string());
}

CLayer* CLayersModel::GetSelectedLayer() const {
    return selection >= 0 ? entries[selection].layer : nullptr;
}

bool CLayersModel::IsShowOnlyActive() const {
    return document.settings.area.showOnlyActiveLayer != 0;
}

bool CLayersModel::CanActivate() const {
    const CLayer* layer = GetSelectedLayer();
    return IsListEnabled() && layer != nullptr && layer != document.GetActiveLayer();
}

bool CLayersModel::CanEdit() const {
    return IsListEnabled() && GetSelectedLayer() != nullptr;
}

bool CLayersModel::CanDelete() const {
    return CanActivate();
}

void CLayersModel::Select(int index) {
    selection = index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
}

void CLayersModel::SetChecked(int index, bool checked) {
    if (!IsListEnabled())
        return;
    Select(index);
    CLayer* layer = GetSelectedLayer();
    if (layer == nullptr)
        return;
    if (layer == document.GetActiveLayer()) {
        entries[selection].checked = true;
        return;
    }
    entries[selection].checked = checked;
    if (layer->IsVisible() != checked)
        Record(checked ? IDS_EDIT_SHOW_LAYER : IDS_EDIT_HIDE_LAYER, *layer,
               checked ? &CLayersModel::ShowLayer : &CLayersModel::HideLayer);
}

void CLayersModel::Activate() {
    if (!CanActivate())
        return;
    Record(IDS_EDIT_ACTIVATE_LAYER, *GetSelectedLayer(), &CLayersModel::ActivateLayer);
    Refresh();
}

void CLayersModel::Activate(int index) {
    if (!IsListEnabled())
        return;
    Select(index);
    Activate();
}

void CLayersModel::DeleteSelected() {
    if (!CanDelete())
        return;
    CLayer& layer = *GetSelectedLayer();
    CUiServices* services = GetUiServices();
    // Without anyone to ask, nothing is deleted.
    if (services == nullptr ||
        services->ShowMessage(FormatMessage(IDS_DELETE_LAYER_QUERY, {layer.GetName()}),
                              MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    Record(IDS_EDIT_DELETE_LAYER, layer, &CLayersModel::RemoveLayer);
    Refresh();
}

void CLayersModel::SetShowOnlyActive(bool showOnlyActive) {
    document.SetShowOnlyActiveLayer(showOnlyActive);
    Refresh();
}

void CLayersModel::OnLayerDialogDone(bool documentChanged) {
    changed = changed || documentChanged;
    Refresh();
}

void CLayersModel::Record(int labelId, CLayer& layer, bool (CLayersModel::*edit)(CLayer&)) {
    if (RecordEdit(history, FormatMessage(labelId, {layer.GetName()}),
                   [&] { return (this->*edit)(layer); }))
        changed = true;
}

bool CLayersModel::ActivateLayer(CLayer& layer) {
    return document.ActivateLayer(layer.GetName());
}

bool CLayersModel::ShowLayer(CLayer& layer) {
    return document.SetLayerVisible(layer, true);
}

bool CLayersModel::HideLayer(CLayer& layer) {
    return document.SetLayerVisible(layer, false);
}

bool CLayersModel::RemoveLayer(CLayer& layer) {
    return document.DeleteLayer(layer);
}
