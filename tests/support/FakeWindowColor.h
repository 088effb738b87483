#pragma once

#include "document/WindowColorSource.h"

// The window colour for tests of the core: white until set. While it lives it is the
// program's window colour source; the previous one comes back when it is destroyed.
class FakeWindowColor : public WindowColorSource {
public:
    FakeWindowColor() : previous_(GetWindowColorSource()) { SetWindowColorSource(this); }
    ~FakeWindowColor() { SetWindowColorSource(previous_); }
    FakeWindowColor(const FakeWindowColor&) = delete;
    FakeWindowColor& operator=(const FakeWindowColor&) = delete;

    void SetWindowColor(COLORREF color) { windowColor_ = color; }
    COLORREF GetWindowColor() const override { return windowColor_; }

private:
    WindowColorSource* previous_;
    COLORREF windowColor_ = RGB(255, 255, 255);
};
