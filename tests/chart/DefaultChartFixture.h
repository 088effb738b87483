#pragma once

#include "support/ChartFixture.h"
#include "thermo/Air.h"

// A chart as a new document builds it, up to the isoline families: the frame of
// ChartFixture (settings with the style defaults, background, chart area, axes and the
// coordinate system) plus the diagram point's moist-air state with the pressure and
// ranges of the point settings, and every family block linked to its axis, that state and
// the coordinate system. Change `settings` and call Update() again to rebuild; the
// families' own SetParams are left to the tests.
struct DefaultChartFixture : ChartFixture {
    // style 0 EU or 1 USA, on the default landscape page.
    explicit DefaultChartFixture(int style = 0) : ChartFixture(style) { LinkFamilies(); }

    void Update() {
        ChartFixture::Update();
        LinkFamilies();
    }

    // The diagram point's state that the isoline families compute with.
    CAir air;

private:
    void LinkFamilies() {
        const PointSettings& point = settings.pointSettings;
        air.SetRanges(point.pressure, point.xMin, point.xMax, point.tMin, point.tMax);
        settings.pointSettings.coordSystem = &coordSystem;
        settings.horzGridSettings.axis = &horzAxis;
        settings.vertGridSettings.axis = &vertAxis;
        settings.isothermSettings.air = &air;
        settings.isothermSettings.coordSystem = &coordSystem;
        settings.isohumeSettings.air = &air;
        settings.isohumeSettings.coordSystem = &coordSystem;
        settings.isochoreSettings.air = &air;
        settings.isochoreSettings.coordSystem = &coordSystem;
    }
};
