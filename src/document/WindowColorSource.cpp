#include "document/WindowColorSource.h"

namespace {

WindowColorSource* windowColorSource = nullptr;

} // namespace

WindowColorSource* GetWindowColorSource() {
    return windowColorSource;
}

void SetWindowColorSource(WindowColorSource* source) {
    windowColorSource = source;
}

COLORREF CurrentWindowColor() {
    return windowColorSource ? windowColorSource->GetWindowColor() : RGB(255, 255, 255);
}
