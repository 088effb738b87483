#include "document/ChangeNotifier.h"

#include "document/DocumentView.h"

#include <algorithm>

void CChangeNotifier::AddView(CDocumentView* view) {
    if (view && std::find(views.begin(), views.end(), view) == views.end())
        views.push_back(view);
}

void CChangeNotifier::RemoveView(CDocumentView* view) {
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

void CChangeNotifier::UpdateAllViews(CDocumentView* sender, int hint, CSerializable* object) {
    // A view may remove itself while it reacts.
    const std::vector<CDocumentView*> receivers = views;
    for (CDocumentView* view : receivers) {
        if (view != sender)
            view->OnUpdate(sender, hint, object);
    }
}
