#pragma once

#include "chart/DC.h"

#include <string>

class CLayer;
class CPsycharDoc;
class IEditHistory;

// The rules of the Edit Layer dialog, which serves for a new layer and for an existing one:
// the values it starts with, the coupling of its two check boxes (an active layer is always
// visible) and what its OK refuses.
class CLayerEditModel {
public:
    static constexpr COLORREF newLayerColor = RGB(0, 0, 255);

    // A new layer: no name, blue, visible and activated.
    CLayerEditModel();
    // The layer's name, colour and flags. For the active layer both boxes stay ticked and
    // disabled.
    explicit CLayerEditModel(const CLayer& layer);

    bool IsNewLayer() const { return edited == nullptr; }
    const CLayer* GetLayer() const { return edited; }

    std::string name;
    COLORREF color = newLayerColor;

    bool IsVisible() const { return visible; }
    bool IsActivate() const { return activate; }
    bool IsVisibleEnabled() const { return !editsActiveLayer && !activate; }
    bool IsActivateEnabled() const { return !editsActiveLayer && visible; }
    // Ticking Activate ticks Visible; clearing Visible clears Activate. A disabled box
    // keeps its state.
    void SetVisible(bool value);
    void SetActivate(bool value);

    // What OK refuses, as a string-table id: IDS_ZERO_CHARACTERS for an empty name,
    // IDS_LAYER_EXISTS for the name of a layer of the document (system layers included)
    // other than the one edited; 0 when the name is accepted.
    int CheckName(const CPsycharDoc& document) const;

    // OK, as one step of the history: a new layer is added (and activated when ticked);
    // an existing one takes the name, colour and flags. Returns whether the document
    // changed: false when CheckName refuses, the layer is no longer the document's or it
    // has these values already.
    bool Commit(CPsycharDoc& document, IEditHistory* history) const;

private:
    const CLayer* edited = nullptr;
    bool editsActiveLayer = false;
    bool visible = true;
    bool activate = true;
};
