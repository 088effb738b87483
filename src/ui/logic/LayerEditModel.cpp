#include "ui/logic/LayerEditModel.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/EditStep.h"
#include "ui/logic/PointDialogRules.h"

CLayerEditModel::CLayerEditModel() = default;

CLayerEditModel::CLayerEditModel(const CLayer& layer)
    : name(layer.GetName()), color(layer.GetColor()), edited(&layer),
      editsActiveLayer(layer.IsActive()), visible(layer.IsVisible() || layer.IsActive()),
      activate(layer.IsActive()) {}

void CLayerEditModel::SetVisible(bool value) {
    if (!IsVisibleEnabled())
        return;
    visible = value;
    if (!visible)
        activate = false;
}

void CLayerEditModel::SetActivate(bool value) {
    if (!IsActivateEnabled())
        return;
    activate = value;
    if (activate)
        visible = true;
}

int CLayerEditModel::CheckName(const CPsycharDoc& document) const {
    if (IsBlankName(name))
        return IDS_ZERO_CHARACTERS;
    const CLayer* named = document.FindLayer(name);
    if (named != nullptr && named != edited)
        return IDS_LAYER_EXISTS;
    return 0;
}

bool CLayerEditModel::Commit(CPsycharDoc& document, IEditHistory* history) const {
    if (CheckName(document) != 0)
        return false;
    if (IsNewLayer()) {
        return RecordEdit(history, FormatMessage(IDS_EDIT_NEW_LAYER, {name}), [&] {
            return document.AddUserLayer(name, color, visible, activate) != nullptr;
        });
    }
    CLayer* layer = nullptr;
    document.ForEachLayer([&](CLayer& each) {
        if (&each == edited)
            layer = &each;
    });
    if (layer == nullptr)
        return false;
    return RecordEdit(history, FormatMessage(IDS_EDIT_LAYER, {layer->GetName()}),
                      [&] { return document.EditLayer(*layer, name, color, visible, activate); });
}
