#pragma once

#include "chart/DC.h"

// The one thing the core takes from the user interface: the system colour of window
// backgrounds. A new document's page and chart area take it, and on screen point labels are
// drawn over it and the cursor pen is mixed for it. The editor sets it from its palette, at
// start and whenever the palette changes; it is white until then (the command-line tool,
// the Python module).
COLORREF WindowColor();
void SetWindowColor(COLORREF color);
