#pragma once

#include <string>
#include <vector>

class CLayer;
class CPsycharDoc;
class IEditHistory;

// The rules of the Layers dialog: its list of the user layers with their visibility boxes,
// which buttons apply, and what they do to the document. Every change is one step of the
// history; the active layer can be neither hidden nor deleted.
//
// The dialog shows GetEntries() and the enabled states, and calls Refresh() after every
// action (the model does so itself after its own).
class CLayersModel {
public:
    struct Entry {
        CLayer* layer;
        std::string text; // two spaces and the name
        bool checked;     // visible; and, while only the active layer is shown, active
    };

    // history may be none: the actions then just change the document.
    CLayersModel(CPsycharDoc& document, IEditHistory* history);

    // Fills the list again from the document and selects the active layer's entry.
    void Refresh();

    // "Active layer:   " and the active layer's name.
    std::string GetActiveLayerText() const;
    const std::vector<Entry>& GetEntries() const { return entries; }
    int GetSelection() const { return selection; }
    CLayer* GetSelectedLayer() const;
    bool IsShowOnlyActive() const;

    // With only the active layer shown the list and Activate, Edit and Delete are disabled;
    // Activate and Delete never apply to the active layer.
    bool IsListEnabled() const { return !IsShowOnlyActive(); }
    bool CanActivate() const;
    bool CanEdit() const;
    bool CanDelete() const;

    // Selecting an entry; an index out of range selects nothing.
    void Select(int index);
    // The user ticked or cleared the entry's box: the layer is shown or hidden. The active
    // layer's box is ticked again. Selects the entry.
    void SetChecked(int index, bool checked);
    // Activate, or a double click on the entry.
    void Activate();
    void Activate(int index);
    // Asks the delete question (string 20004) through the user-interface services; on Yes
    // deletes the selected layer with its objects.
    void DeleteSelected();
    // The Show only active layer box.
    void SetShowOnlyActive(bool showOnlyActive);

    // Whether the dialog changed anything the document saves.
    bool HasChanged() const { return changed; }
    // The New... and Edit... buttons run their dialogs; they report here whether the
    // document changed, then the list is filled again.
    void OnLayerDialogDone(bool documentChanged);

private:
    void Record(int labelId, CLayer& layer, bool (CLayersModel::*edit)(CLayer&));
    bool ActivateLayer(CLayer& layer);
    bool ShowLayer(CLayer& layer);
    bool HideLayer(CLayer& layer);
    bool RemoveLayer(CLayer& layer);

    CPsycharDoc& document;
    IEditHistory* history;
    std::vector<Entry> entries;
    int selection = -1;
    bool changed = false;
};
