#pragma once

#include "document/TreeItem.h"

#include <string_view>

class CSerializable;

// What the rows of the points tree need of it (PointsTreeRows): the widget implements it,
// tests fake it.
// The tree holds one root entry per shown user layer, an entry per point under its layer
// and the point's sixteen parameter entries under the point.
class CPointsTreeView {
public:
    // Appends an entry at the end of parent's children with the UTF-8 text, the image
    // index and the item (the layer or the point the entry stands for); returns its handle.
    virtual TreeItem InsertEntry(TreeItem parent, std::string_view text, int image,
                                 CSerializable* item) = 0;
    // Deletes every child entry of the entry (and theirs).
    virtual void DeleteChildren(TreeItem entry) = 0;
    // Scrolls the tree so that the entry can be seen.
    virtual void EnsureVisible(TreeItem entry) = 0;
    // Whether the point entry's parameter entries are left to the tree: a tree that makes
    // them only when the point is opened answers true for a closed entry, remembers it and
    // asks for them (InsertParameterEntries) when it opens. On false they are
    // inserted at once.
    virtual bool DefersParameterEntries(TreeItem /*pointEntry*/) { return false; }

protected:
    ~CPointsTreeView() = default;
};
