#pragma once

#include "chart/DC.h"

#include <array>
#include <string>

class CChartArea;

// The title block drawn in a corner of the chart area after all layers: the chart's name,
// the words for the atmospheric pressure and the pressure in hPa. Not saved.
class CChartLogo {
public:
    // Places the block for the chart area (lower right in the EU style, upper left in the
    // USA style) and formats its texts; pressure in Pa.
    void SetParams(const CChartArea& chartArea, double pressure);
    void Draw(CDC* dc) const;

    const PageRect& GetBox() const { return box; }
    const std::array<std::string, 3>& GetTexts() const { return texts; }
    const std::array<PagePoint, 3>& GetTextPoints() const { return textPoints; }

private:
    PageRect box;
    COLORREF fillColor = RGB(255, 255, 255);
    std::array<std::string, 3> texts;
    std::array<PagePoint, 3> textPoints{};
    Font font{"Arial", 50, 400, 0, 238};
};
