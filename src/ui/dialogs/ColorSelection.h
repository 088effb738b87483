#pragma once

#include "chart/DC.h"

class CColorComboBox;

// Selects the colour in the box. A colour the colour table does not name (one a file
// brought) gets an entry of its own, "RGB(r, g, b)", so that OK keeps it rather than taking
// whichever entry was selected.
void SelectOrAddColor(CColorComboBox* box, COLORREF color);
