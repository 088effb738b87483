#include "chart/AxisCrdSys.h"

#include "chart/Angles.h"
#include "chart/Axis.h"
#include "chart/ChartArea.h"

#include <algorithm>
#include <climits>
#include <cmath>

int CAxisCrdSys::Build(CAxis& horz, CAxis& vert) {
    horzAxis = &horz;
    vertAxis = &vert;
    const CChartArea& area = *horz.GetChartArea();
    style = area.GetChartStyle();

    const double a1 = DegreesToRadians(horz.GetAngle());
    const double a2 = DegreesToRadians(vert.GetAngle());
    const double s1 = horz.GetScale();
    const double s2 = vert.GetScale();
    const double x0 = horz.GetOrigin();
    const double y0 = vert.GetOrigin();

    // Page lengths of the unit steps along the two axis directions.
    const double f = s1 * std::sin(pi - a2) / std::sin(a2 - a1);
    const double r = s2 * std::sin(pi / 2 - a1) / std::sin(a2 - a1);

    dir1X = f * std::cos(a1);
    dir1Y = f * std::sin(a1);
    dir2X = r * std::cos(a2);
    dir2Y = r * std::sin(a2);
    originX = x0;
    originY = y0;

    const double A = std::sin(a1 - a2) * f;
    const double H = std::sin(a1 - a2) * r;
    invA1 = -std::sin(a2) / A;
    invB1 = std::cos(a2) / A;
    invC1 = (std::sin(a2) * x0 - std::cos(a2) * y0) / A;
    invA2 = std::sin(a1) / H;
    invB2 = -std::cos(a1) / H;
    invC2 = (std::cos(a1) * y0 - std::sin(a1) * x0) / H;

    const PageRect& rect = area.GetRect();
    const PagePoint corners[4] = {{rect.left, rect.bottom},
                                  {rect.right, rect.bottom},
                                  {rect.right, rect.top},
                                  {rect.left, rect.top}};
    for (int i = 0; i < 4; ++i)
        PageToChart(corners[i].x, corners[i].y, cornerFirst[i], cornerSecond[i]);
    const auto [firstLow, firstHigh] = std::minmax_element(cornerFirst.begin(), cornerFirst.end());
    const auto [secondLow, secondHigh] =
        std::minmax_element(cornerSecond.begin(), cornerSecond.end());
    firstMin = *firstLow;
    firstMax = *firstHigh;
    secondMin = *secondLow;
    secondMax = *secondHigh;
    return 1;
}

void CAxisCrdSys::PageToChart(int X, int Y, double& x, double& h) const {
    const double q1 = invA1 * X + invB1 * Y + invC1;
    const double q2 = invA2 * X + invB2 * Y + invC2;
    x = IsUSA() ? q2 : q1;
    h = IsUSA() ? q1 : q2;
}
