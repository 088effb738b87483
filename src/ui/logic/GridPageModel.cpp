#include "ui/logic/GridPageModel.h"

void CGridPageModel::Load(const ChartSettings& settings) {
    visible[Horizontal] = settings.horzGridSettings.visible != 0;
    color[Horizontal] = settings.horzGridSettings.color;
    visible[Vertical] = settings.vertGridSettings.visible != 0;
    color[Vertical] = settings.vertGridSettings.color;
}

void CGridPageModel::Store(ChartSettings& settings) const {
    settings.horzGridSettings.visible = visible[Horizontal] ? 1 : 0;
    settings.horzGridSettings.color = color[Horizontal];
    settings.vertGridSettings.visible = visible[Vertical] ? 1 : 0;
    settings.vertGridSettings.color = color[Vertical];
}

void CGridPageModel::StoreDefaults(ChartSettings& settings, COLORREF) const {
    for (GridSettings* grid : {&settings.horzGridSettings, &settings.vertGridSettings}) {
        grid->visible = 1;
        grid->color = RGB(0, 0, 0);
    }
}
