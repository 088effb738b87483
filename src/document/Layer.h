#pragma once

#include "archive/Serializable.h"
#include "chart/GrphObj.h"
#include "chart/ObjectLayer.h"
#include "chart/Zone.h"
#include "document/TreeItem.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CLayer;
class CPsycharDoc;

// The document's layers in order, system layers first, owned by the document.
using CLayerList = std::list<std::unique_ptr<CLayer>>;
using LayerPosition = CLayerList::iterator;

// A named, coloured, ordered container of graphic objects. The layer owns its objects and
// draws them in list order; objects whose colour is layerColor draw in the layer's colour.
// System layers ("__Paper", "__Chart") hold the empty chart: they are never active, always
// drawn and draw the labels of their objects in a second call. Persistent body (schema 1):
// name, colour, visible, system, active, then the object list.
class CLayer : public CSerializable, public CObjectLayer {
public:
    CLayer() = default;
    CLayer(const CLayer&) = delete;
    CLayer& operator=(const CLayer&) = delete;

    const char* GetClassName() const override { return "CLayer"; }
    int GetSchema() const override { return 1; }
    void Store(ArchiveWriter& archive) const override;
    // Reads the body; an object reference that is empty or not a graphic object fails with
    // ArchiveError UnexpectedFormat. The objects read are appended with AddObject.
    void Load(ArchiveReader& archive, int schema) override;

    // Sets name, colour, visible flag and the layer's position in the document's list.
    void Init(std::string layerName, COLORREF layerColorValue, bool shown,
              std::optional<LayerPosition> position);

    const std::string& GetName() const override { return name; }
    void SetName(std::string text) { name = std::move(text); }
    COLORREF GetColor() const override { return color; }
    void SetColor(COLORREF value) { color = value; }
    std::optional<LayerPosition> GetPosition() const { return position; }
    void SetPosition(std::optional<LayerPosition> value) { position = value; }
    // The document that owns the layer; none while it is outside a document.
    CPsycharDoc* GetDocument() const { return document; }
    void SetDocument(CPsycharDoc* owner) { document = owner; }
    TreeItem GetTreeItem() const { return treeItem; }
    void SetTreeItem(TreeItem item) { treeItem = item; }

    void DeleteObjects();
    // The zones of the layer, drawn beneath its objects. The classic layout has no place
    // for them: the extension block holds them, and the classic body stays as it was.
    std::vector<Zone>& GetZones() { return zones; }
    const std::vector<Zone>& GetZones() const { return zones; }

    // Calls function(CLayer&, CGrphObj&) for every object in list order. The next entry is
    // taken before each call, so the function may remove the object it is given.
    template <class Function> void ForEachObject(Function&& function);

    // Each returns the flag as it was.
    bool SetVisible(bool shown);
    bool SetSystem(bool isSystem);
    bool SetActive(bool isActive);
    bool IsVisible() const { return visible != 0; }
    bool IsSystem() const { return system != 0; }
    bool IsActive() const { return active != 0; }
    // The visible, system and active words as the file stores them: an undo snapshot
    // compares them as they are.
    std::array<std::int32_t, 3> StoredFlags() const { return {visible, system, active}; }

    // Stores the rectangle with left <= right and bottom <= top.
    void SetClipRect(int left, int top, int right, int bottom);
    void EnableClip(bool enabled) { clipEnabled = enabled; }
    bool IsClipEnabled() const { return clipEnabled; }
    const PageRect& GetClipRect() const { return clipRect; }
    // With clipping enabled, limits dc to the rectangle (normalised); the chart view calls
    // it before drawing a single object.
    void SetDeviceClip(CDC* dc, const PageRect& rect) const;

    // Draws every object in list order (and, on a system layer, its labels with height
    // 60) inside the layer's clip rectangle when clipping is enabled; the caller's clip
    // rectangle is the clip again afterwards.
    void Draw(CDC* dc, const PageRect& callerClip) const;

private:
    std::string name;
    COLORREF color = 0;
    TreeItem treeItem = noTreeItem;
    std::vector<Zone> zones;
    std::optional<LayerPosition> position;
    CPsycharDoc* document = nullptr;
    // The flags as the file stores them, words read and written back as they are; any value
    // but 0 is set.
    std::int32_t visible = 1;
    std::int32_t system = 0;
    std::int32_t active = 0;
    PageRect clipRect;
    bool clipEnabled = false;
};

template <class Function> void CLayer::ForEachObject(Function&& function) {
    for (auto entry = GetObjects().begin(); entry != GetObjects().end();) {
        CGrphObj& object = **entry;
        ++entry;
        function(*this, object);
    }
}

// The walk over the layer's objects of one kind (CAirPoint, CAirProcess), in the layer's
// order. The kind is a parameter so that the points, processes and document walk their
// layers without this header knowing them; document/PointWalk.h names the walks for the
// rest of the program.
template <class Kind, class Visit> void ForEachOf(const CLayer& layer, Visit&& visit) {
    for (const auto& object : layer.GetObjects())
        if (auto* kind = dynamic_cast<Kind*>(object.get()))
            visit(*kind);
}

// One pass over the objects of two kinds together: visitFirst or visitSecond for each in
// turn; objects of other kinds are passed over.
template <class First, class Second, class VisitFirst, class VisitSecond>
void ForEachOf(const CLayer& layer, VisitFirst&& visitFirst, VisitSecond&& visitSecond) {
    for (const auto& object : layer.GetObjects()) {
        if (auto* first = dynamic_cast<First*>(object.get()))
            visitFirst(*first);
        else if (auto* second = dynamic_cast<Second*>(object.get()))
            visitSecond(*second);
    }
}

// The first object of the kind with the name, or none. The name is compared first: the cast
// costs more than the compare.
template <class Kind> Kind* FindNamed(const CLayer& layer, const std::string& name) {
    for (const auto& object : layer.GetObjects()) {
        if (object->GetName() != name)
            continue;
        if (auto* kind = dynamic_cast<Kind*>(object.get()))
            return kind;
    }
    return nullptr;
}
