#include "ui/dialogs/ColorSelection.h"

#include "ui/controls/ColorComboBox.h"

void SelectOrAddColor(CColorComboBox* box, COLORREF color) {
    if (box->FindColor(color) < 0)
        box->AddColor(QStringLiteral("RGB(%1, %2, %3)")
                          .arg(GetRValue(color))
                          .arg(GetGValue(color))
                          .arg(GetBValue(color)),
                      color);
    box->SelectColor(color);
}
