#pragma once

#include "archive/Serializable.h"
#include "chart/GrphObj.h"
#include "chart/ObjectLayer.h"
#include "chart/Zone.h"
#include "document/TreeItem.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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
    void Init(std::string layerName, COLORREF layerColorValue, int visibleFlag,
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

    // Appends the object, stores its position and this layer in it; returns the position.
    ListPosition AddObject(std::unique_ptr<CGrphObj> object);
    // Inserts the object before the entry (the end appends) and attaches it as AddObject.
    ListPosition InsertObject(CObjectList::const_iterator before, std::unique_ptr<CGrphObj> object);
    // Deletes the object at the position and removes its entry. No position, or the
    // position of an object of another layer, throws std::invalid_argument.
    void RemoveObject(std::optional<ListPosition> position);
    void DeleteObjects();
    const CObjectList& GetObjects() const { return objects; }
    // The zones of the layer, drawn beneath its objects. The classic layout has no place
    // for them: the extension block holds them, and the classic body stays as it was.
    std::vector<Zone>& GetZones() { return zones; }
    const std::vector<Zone>& GetZones() const { return zones; }
    bool IsEmpty() const { return objects.empty(); }

    // The first object in list order whose name equals the text exactly, or none. A name
    // that one object has is found in constant time, whatever the size of the layer.
    CGrphObj* FindObject(std::string_view objectName) const;
    void ObjectRenamed(CGrphObj& object, const std::string& previousName) override;
    // Walks from the last object (drawn topmost) to the first and returns the first for
    // which test(CGrphObj&) is true, or none.
    template <class Test> CGrphObj* FindObjectIf(Test&& test) const;
    // Calls function(CLayer&, CGrphObj&) for every object in list order. The next entry is
    // taken before each call, so the function may remove the object it is given.
    template <class Function> void ForEachObject(Function&& function);

    int SetVisible(int flag);
    int SetSystem(int flag);
    int SetActive(int flag);
    int GetVisible() const { return visible; }
    int GetSystem() const { return system; }
    int GetActive() const { return active; }
    bool IsVisible() const { return visible != 0; }
    bool IsSystem() const { return system != 0; }
    bool IsActive() const { return active != 0; }

    // Stores the rectangle with left <= right and bottom <= top.
    void SetClipRect(int left, int top, int right, int bottom);
    void EnableClip(int flag) { clipEnabled = flag; }
    bool IsClipEnabled() const { return clipEnabled != 0; }
    const PageRect& GetClipRect() const { return clipRect; }
    // With clipping enabled, limits dc to the rectangle (normalised); the chart view calls
    // it before drawing a single object.
    void SetDeviceClip(CDC* dc, const PageRect& rect) const;

    // Draws every object in list order (and, on a system layer, its labels with height
    // 60) inside the layer's clip rectangle when clipping is enabled; the caller's clip
    // rectangle is the clip again afterwards.
    void Draw(CDC* dc, const PageRect& callerClip) const;

private:
    // How many objects of the layer have a name, and the object when it is the only one.
    struct NameEntry {
        CGrphObj* only = nullptr;
        std::size_t count = 0;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    void RememberName(CGrphObj& object);
    // Called while the object is still in the list.
    void ForgetName(const CGrphObj& object, const std::string& objectName);

    std::string name;
    COLORREF color = 0;
    TreeItem treeItem = noTreeItem;
    CObjectList objects;
    std::vector<Zone> zones;
    std::unordered_map<std::string, NameEntry, NameHash, std::equal_to<>> names;
    std::optional<LayerPosition> position;
    CPsycharDoc* document = nullptr;
    int visible = 1;
    int system = 0;
    int active = 0;
    PageRect clipRect;
    int clipEnabled = 0;
};

template <class Test> CGrphObj* CLayer::FindObjectIf(Test&& test) const {
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) {
        if (test(**entry))
            return entry->get();
    }
    return nullptr;
}

template <class Function> void CLayer::ForEachObject(Function&& function) {
    for (auto entry = objects.begin(); entry != objects.end();) {
        CGrphObj& object = **entry;
        ++entry;
        function(*this, object);
    }
}
