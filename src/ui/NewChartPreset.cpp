#include "ui/NewChartPreset.h"

#include "ui/Profile.h"

namespace {

const QString newChartPresetKey = QStringLiteral("Settings/NewChartPreset");

} // namespace

ChartPreset LoadNewChartPreset() {
    const int number = Profile().value(newChartPresetKey, 0).toInt();
    if (number < 0 || number >= chartPresetCount)
        return ChartPreset::Full;
    return static_cast<ChartPreset>(number);
}

void SaveNewChartPreset(ChartPreset preset) {
    Profile().setValue(newChartPresetKey, static_cast<int>(preset));
}
