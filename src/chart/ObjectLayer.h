#pragma once

#include "chart/DC.h"
#include "chart/GrphObj.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// The graphic objects of a layer in drawing order, with the index that finds them by name,
// and what an object sees of the layer that owns it. The document's layer (CLayer) is one;
// chart objects reach their layer only through this face, so that the chart does not
// depend on the document.
class CObjectLayer {
public:
    virtual const std::string& GetName() const = 0;
    // Drawing colour of the objects whose own colour is the layer colour (-1).
    virtual COLORREF GetColor() const = 0;

    // Appends the object, stores its position and this layer in it; returns the position.
    ListPosition AddObject(std::unique_ptr<CGrphObj> object);
    // Inserts the object before the entry (the end appends) and attaches it as AddObject.
    ListPosition InsertObject(CObjectList::const_iterator before, std::unique_ptr<CGrphObj> object);
    // Deletes the object at the position and removes its entry. No position, or the
    // position of an object of another layer, throws std::invalid_argument.
    void RemoveObject(std::optional<ListPosition> position);
    const CObjectList& GetObjects() const { return objects; }
    bool IsEmpty() const { return objects.empty(); }

    // The first object in list order whose name equals the text exactly, or none. A name
    // that one object has is found in constant time, whatever the size of the layer.
    CGrphObj* FindObject(std::string_view objectName) const;
    // Walks from the last object (drawn topmost) to the first and returns the first for
    // which test(CGrphObj&) is true, or none.
    template <class Test> CGrphObj* FindObjectIf(Test&& test) const;
    // The object of this layer has been renamed from previousName: the layer finds it by
    // its new name from now on.
    void ObjectRenamed(CGrphObj& object, const std::string& previousName);

protected:
    CObjectLayer() = default;
    CObjectLayer(const CObjectLayer&) = delete;
    CObjectLayer& operator=(const CObjectLayer&) = delete;
    ~CObjectLayer() = default;

    // Deletes every object and forgets their names.
    void DeleteAllObjects();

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

    CObjectList objects;
    std::unordered_map<std::string, NameEntry, NameHash, std::equal_to<>> names;
};

template <class Test> CGrphObj* CObjectLayer::FindObjectIf(Test&& test) const {
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) {
        if (test(**entry))
            return entry->get();
    }
    return nullptr;
}
