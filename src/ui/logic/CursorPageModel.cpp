#include "ui/logic/CursorPageModel.h"

namespace {

constexpr COLORREF defaultCursorColor = RGB(255, 0, 0);

} // namespace

void CCursorPageModel::Load(const ChartSettings& settings) {
    color = settings.pointSettings.color;
    const IsolineSet drawn = settings.pointSettings.Isolines();
    for (int bit = 0; bit < isolineCount; ++bit)
        isolines[bit] = drawn.Has(static_cast<Isoline>(bit));
}

void CCursorPageModel::Store(ChartSettings& settings) const {
    settings.pointSettings.color = color;
    IsolineSet drawn;
    for (int bit = 0; bit < isolineCount; ++bit)
        drawn = drawn.With(static_cast<Isoline>(bit), isolines[bit]);
    settings.pointSettings.SetIsolines(drawn);
}

void CCursorPageModel::StoreDefaults(ChartSettings& settings, COLORREF) const {
    settings.pointSettings.SetIsolines(defaultCursorIsolines);
    settings.pointSettings.color = defaultCursorColor;
}
