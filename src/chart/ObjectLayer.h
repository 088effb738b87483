#pragma once

#include "chart/DC.h"

#include <string>

class CGrphObj;

// What a graphic object sees of the layer that owns it. The layer (CLayer) implements it;
// chart objects reach their layer only through this face, so that the chart does not
// depend on the document.
class CObjectLayer {
public:
    virtual const std::string& GetName() const = 0;
    // Drawing colour of the objects whose own colour is the layer colour (-1).
    virtual COLORREF GetColor() const = 0;
    // The object of this layer has been renamed from previousName: the layer finds it by
    // its new name from now on.
    virtual void ObjectRenamed(CGrphObj& object, const std::string& previousName) = 0;

protected:
    ~CObjectLayer() = default;
};
