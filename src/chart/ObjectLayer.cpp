#include "chart/ObjectLayer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

ListPosition CObjectLayer::AddObject(std::unique_ptr<CGrphObj> object) {
    return InsertObject(objects.end(), std::move(object));
}

ListPosition CObjectLayer::InsertObject(CObjectList::const_iterator before,
                                        std::unique_ptr<CGrphObj> object) {
    CGrphObj& added = *object;
    const ListPosition entry = objects.insert(before, std::move(object));
    added.SetListPosition(entry);
    added.SetLayer(this);
    RememberName(added);
    return entry;
}

void CObjectLayer::RemoveObject(std::optional<ListPosition> entry) {
    if (!entry || (**entry)->GetLayer() != this)
        throw std::invalid_argument("no object of this layer at the position");
    ForgetName(***entry, (**entry)->GetName());
    objects.erase(*entry);
}

void CObjectLayer::DeleteAllObjects() {
    objects.clear();
    names.clear();
}

CGrphObj* CObjectLayer::FindObject(std::string_view objectName) const {
    const auto named = names.find(objectName);
    if (named == names.end())
        return nullptr;
    if (named->second.count == 1)
        return named->second.only;
    // Several objects share the name (processes named after their kind): the first wins.
    const auto found = std::find_if(objects.begin(), objects.end(), [objectName](const auto& o) {
        return o->GetName() == objectName;
    });
    return found == objects.end() ? nullptr : found->get();
}

void CObjectLayer::ObjectRenamed(CGrphObj& object, const std::string& previousName) {
    ForgetName(object, previousName);
    RememberName(object);
}

void CObjectLayer::RememberName(CGrphObj& object) {
    NameEntry& entry = names[object.GetName()];
    if (++entry.count == 1)
        entry.only = &object;
}

void CObjectLayer::ForgetName(const CGrphObj& object, const std::string& objectName) {
    const auto named = names.find(objectName);
    if (named == names.end())
        return;
    NameEntry& entry = named->second;
    if (--entry.count == 0) {
        names.erase(named);
        return;
    }
    if (entry.count == 1) {
        const auto other = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.get() != &object && o->GetName() == objectName;
        });
        entry.only = other == objects.end() ? nullptr : other->get();
    }
}
