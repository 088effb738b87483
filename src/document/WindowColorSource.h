#pragma once

#include "chart/DC.h"

// The one thing the core takes from the user interface: the system colour of window
// backgrounds. A new document's page and chart area take it, and on screen point labels are
// drawn over it and the cursor pen is mixed for it. The editor's source reads its palette
// each time, so that a changed palette is seen.
class WindowColorSource {
public:
    virtual COLORREF GetWindowColor() const = 0;

protected:
    ~WindowColorSource() = default;
};

// The source of the running program; none until the editor (or a test) sets it. The
// pointer is not owned.
WindowColorSource* GetWindowColorSource();
void SetWindowColorSource(WindowColorSource* source);

// The source's colour; white without a source (the command-line tool, the Python module).
COLORREF CurrentWindowColor();
