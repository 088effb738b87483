#pragma once

#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/ChartSettings.h"

// The frame of a chart as a document builds it: settings with the style defaults, the
// background, the chart area, both axes and the coordinate system, updated in the
// document's order. Change `settings` and call Update() again to rebuild.
struct ChartFixture {
    // style 0 EU or 1 USA, on the default landscape page (the style defaults applied to a
    // record of that style).
    explicit ChartFixture(int style = 0) : settings(RGB(255, 255, 255)) {
        settings.area.chartStyle = style;
        ApplyStyleDefaults(settings);
        Update();
    }
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    void Update() {
        settings.horzAxisSettings.direction = 0;
        settings.horzAxisSettings.chartArea = &chartArea;
        settings.horzAxisSettings.otherAxis = &vertAxis;
        settings.vertAxisSettings.direction = 1;
        settings.vertAxisSettings.chartArea = &chartArea;
        settings.vertAxisSettings.otherAxis = &horzAxis;

        background.SetParams(settings.page);
        settings.area.pageRect = background.GetPageRect();
        chartArea.SetParams(settings.area);
        horzAxis.SetParams(settings.horzAxisSettings);
        vertAxis.SetParams(settings.vertAxisSettings);
        horzAxis.ComputeGeometry();
        vertAxis.ComputeGeometry();
        coordSystem.Build(horzAxis, vertAxis);
    }

    ChartSettings settings;
    CBackground background{"__Background"};
    CChartArea chartArea{"__ChartArea"};
    CAxis horzAxis{"__HorzAxis"};
    CAxis vertAxis{"__VertAxis"};
    CAxisCrdSys coordSystem;
};
