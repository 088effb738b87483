#include "document/WindowColor.h"

namespace {

COLORREF windowColor = RGB(255, 255, 255);

} // namespace

COLORREF WindowColor() {
    return windowColor;
}

void SetWindowColor(COLORREF color) {
    windowColor = color;
}
