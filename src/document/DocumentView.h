#pragma once

class CSerializable;

// A view of a chart document: the document announces every change to each of its views
// except the sender.
class CDocumentView {
public:
    // sender: the view that caused the change, or none; hint: one of Hints.h; object:
    // the graphic object (CGrphObj) or layer (CLayer) the hint names, or none.
    virtual void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) = 0;

protected:
    ~CDocumentView() = default;
};
