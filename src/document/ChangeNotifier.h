#pragma once

#include <vector>

class CDocumentView;
class CSerializable;

// Where the changes of a document go: to its views, each of which receives every change
// as a numbered hint (Hints.h), and into the modified flag, which says whether the file
// holds them yet. Points, processes and edits report their changes here without needing
// the rest of the document. It does not own the views.
class CChangeNotifier {
public:
    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);
    // Every view but the sender receives the hint and the object.
    void UpdateAllViews(CDocumentView* sender, int hint, CSerializable* object = nullptr);

    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool flag = true) { modified = flag; }

protected:
    ~CChangeNotifier() = default;

private:
    std::vector<CDocumentView*> views;
    bool modified = false;
};
