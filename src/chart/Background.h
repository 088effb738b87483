#pragma once

#include "chart/ChartSettings.h"
#include "chart/GrphObj.h"

// The sheet of paper ("__Background"): page size and orientation, the page fill and, on
// screen, a drop shadow below and to the right of the page.
class CBackground : public CGrphObj {
public:
    using CGrphObj::CGrphObj;

    const char* GetClassName() const override { return "CBackground"; }

    int SetParams(const PageSettings& s);
    // The page rectangle (0, pageHeight, pageWidth, 0); the chart area takes its margins
    // from it.
    const PageRect* GetPageRect() const { return &pageRect; }
    int GetShadow() const { return shadow; }

    int Draw(CDC* dc, const PageRect& update) override;

private:
    int pageWidth = 0;
    int pageHeight = 0;
    PageRect pageRect;
    int shadow = 0; // width of the drop shadow, page units
};
