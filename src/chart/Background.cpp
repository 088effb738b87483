#include "chart/Background.h"

#include "chart/DCSelection.h"

#include <algorithm>

int CBackground::SetParams(const PageSettings& s) {
    color = s.backgroundColor;
    shadow = static_cast<int>(std::max(s.width, -s.height) * 0.005);

    pageWidth = s.width;
    pageHeight = s.height;
    if (s.orientation == 0) {
        pageWidth = std::max(s.width, s.height);
        pageHeight = std::min(s.width, s.height);
    } else if (s.orientation == 1) {
        pageWidth = std::min(s.width, s.height);
        pageHeight = std::max(s.width, s.height);
    }

    pageRect = {0, pageHeight, pageWidth, 0};
    SetBounds(0, pageHeight, pageWidth + shadow, -shadow);
    SetPen(0, PenStyle::Solid, 0, RGB(0, 0, 0));
    SetBrush(color);
    return 1;
}

int CBackground::Draw(CDC* dc, const PageRect& update) {
    if (!IntersectsRect(update) || !visible)
        return 0;
    SelectPen(0);
    DCSelection selection(*dc);
    selection.Select(GetPen(0));

    if (dc->IsPrinting() || dc->IsVectorExport()) {
        dc->FillSolidRect(pageRect, RGB(255, 255, 255));
    } else {
        selection.Select(*GetBrush());
        dc->Rectangle(pageRect);
        // A band of shadow lines below and to the right, set in by its width at the ends.
        for (int i = 1; i <= shadow; ++i) {
            dc->MoveTo(shadow, -i);
            dc->LineTo(pageWidth + i, -i);
            dc->LineTo(pageWidth + i, pageHeight - shadow);
        }
    }
    return 1;
}
