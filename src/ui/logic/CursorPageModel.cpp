#include "ui/logic/CursorPageModel.h"

namespace {

constexpr COLORREF defaultCursorColor = RGB(255, 0, 0);
constexpr std::uint16_t defaultIsolines = IsolineHumidityRatio | IsolineEnthalpy | IsolineDryBulb |
                                          IsolineRelativeHumidity | IsolineSaturationHumidityRatio;

} // namespace

void CCursorPageModel::Load(const ChartSettings& settings) {
    color = settings.pointSettings.color;
    for (int bit = 0; bit < isolineCount; ++bit)
        isolines[bit] = (settings.pointSettings.isolineFlags >> bit & 1) != 0;
}

void CCursorPageModel::Store(ChartSettings& settings) const {
    settings.pointSettings.color = color;
    std::uint16_t flags = 0;
    for (int bit = 0; bit < isolineCount; ++bit)
        if (isolines[bit])
            flags |= static_cast<std::uint16_t>(1u << bit);
    settings.pointSettings.isolineFlags = flags;
}

void CCursorPageModel::StoreDefaults(ChartSettings& settings, COLORREF) const {
    settings.pointSettings.isolineFlags = defaultIsolines;
    settings.pointSettings.color = defaultCursorColor;
}
