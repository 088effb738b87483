#pragma once

#include "document/WindowColor.h"

// The window colour for tests of the core: white while it lives unless set; the previous
// colour comes back when it is destroyed.
class FakeWindowColor {
public:
    FakeWindowColor() : previous_(WindowColor()) { ::SetWindowColor(RGB(255, 255, 255)); }
    ~FakeWindowColor() { ::SetWindowColor(previous_); }
    FakeWindowColor(const FakeWindowColor&) = delete;
    FakeWindowColor& operator=(const FakeWindowColor&) = delete;

    void SetWindowColor(COLORREF color) { ::SetWindowColor(color); }

private:
    COLORREF previous_;
};
