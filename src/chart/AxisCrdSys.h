#pragma once

#include "chart/DC.h"

#include <array>
#include <cmath>

class CAxis;

// The oblique (affine) map between the chart quantities, humidity ratio x in kg/kg and
// enthalpy h in kJ/kg, and page coordinates. q1 is the quantity along the horizontal axis
// object (x in the EU style, h in the USA style), q2 the one along the vertical axis
// object. The first quantity of the corner values and of the operations is always x and
// the second always h, whatever the style.
class CAxisCrdSys {
public:
    // Rebuilds every field from the two axes after they computed their geometry; the
    // style and the chart area rectangle come from the horizontal axis' chart area.
    // Parallel axes leave the map undefined. Returns 1.
    int Build(CAxis& horzAxis, CAxis& vertAxis);

    // Page point of (x, h), each coordinate rounded to the nearest integer with an exact
    // half going towards zero.
    void ChartToPage(double x, double h, int& X, int& Y) const;
    PagePoint ChartToPage(double x, double h) const;
    // (x, h) at the page point, not rounded.
    void PageToChart(int X, int Y, double& x, double& h) const;

    // The rounding of ChartToPage: to the nearest integer, an exact half towards zero,
    // saturated at +-pageCoordinateLimit (100 km).
    static int RoundToPage(double value);
    static constexpr int pageCoordinateLimit = 1000000000;

    CAxis* GetHorzAxis() const { return horzAxis; }
    CAxis* GetVertAxis() const { return vertAxis; }
    int GetStyle() const { return style; }
    // x and h at the chart area corners: lower left, lower right, upper right, upper left.
    const std::array<double, 4>& GetCornerFirst() const { return cornerFirst; }
    const std::array<double, 4>& GetCornerSecond() const { return cornerSecond; }
    double GetFirstMin() const { return firstMin; }
    double GetFirstMax() const { return firstMax; }
    double GetSecondMin() const { return secondMin; }
    double GetSecondMax() const { return secondMax; }

private:
    bool IsUSA() const { return style == 1; }

    CAxis* horzAxis = nullptr;
    CAxis* vertAxis = nullptr;
    int style = 0;
    std::array<double, 4> cornerFirst{};
    std::array<double, 4> cornerSecond{};
    double firstMin = 0.0;
    double firstMax = 0.0;
    double secondMin = 0.0;
    double secondMax = 0.0;
    // Page to quantity: q1 = invA1·X + invB1·Y + invC1, q2 = invA2·X + invB2·Y + invC2.
    double invA1 = 0.0, invB1 = 0.0, invC1 = 0.0;
    double invA2 = 0.0, invB2 = 0.0, invC2 = 0.0;
    // Quantity to page: X = q1·dir1X + q2·dir2X + originX, Y = q1·dir1Y + q2·dir2Y + originY.
    double dir1X = 0.0, dir2X = 0.0, originX = 0.0;
    double dir1Y = 0.0, dir2Y = 0.0, originY = 0.0;
};

// Inline: every isoline vertex and every point goes through these.
inline int CAxisCrdSys::RoundToPage(double value) {
    // A value far beyond the page (a state infinitely far off the chart) saturates, so that
    // it stays off the page instead of wrapping; the limit leaves room for the sum or the
    // difference of two page coordinates, and for offsets around one, within an int.
    constexpr int limit = pageCoordinateLimit;
    if (!(value > -limit))
        return std::isnan(value) ? 0 : -limit;
    if (value > limit)
        return limit;
    // Within the limit the conversion truncates as std::trunc would, without its care for
    // values beyond an int. Both tests as values, not branches: the fraction of a page
    // coordinate is anything.
    const int whole = static_cast<int>(value);
    const double fraction = value - whole;
    const int up = fraction > 0.5;
    const int down = fraction < -0.5;
    return whole + up - down;
}

inline void CAxisCrdSys::ChartToPage(double x, double h, int& X, int& Y) const {
    const double q1 = IsUSA() ? h : x;
    const double q2 = IsUSA() ? x : h;
    X = RoundToPage(q1 * dir1X + q2 * dir2X + originX);
    Y = RoundToPage(q1 * dir1Y + q2 * dir2Y + originY);
}

inline PagePoint CAxisCrdSys::ChartToPage(double x, double h) const {
    PagePoint point;
    ChartToPage(x, h, point.x, point.y);
    return point;
}
