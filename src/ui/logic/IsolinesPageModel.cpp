#include "ui/logic/IsolinesPageModel.h"

#include "chart/ShownScale.h"
#include "document/SettingsLimits.h"
#include "resources/NumberFormat.h"
#include "ui/logic/OptionNumbers.h"

#include <algorithm>

namespace {

constexpr COLORREF defaultLineColor = RGB(128, 128, 128);

// What a family's edit shows for its setting: the isohume step is a fraction, shown in
// percent.
constexpr double shownPerSetting[] = {1.0, 100.0, 1.0};

// The spin position of a shown step, and the shown step of a position, computed as the
// spins have always computed them (a division by 10, a product with 100).
double PositionOf(int family, double shown) {
    switch (family) {
    case CIsolinesPageModel::Isohumes:
        return shown / 10.0;
    case CIsolinesPageModel::Isochores:
        return 100.0 * shown;
    default:
        return shown;
    }
}

double ShownOf(int family, int position) {
    switch (family) {
    case CIsolinesPageModel::Isohumes:
        return 10.0 * position;
    case CIsolinesPageModel::Isochores:
        return position / 100.0;
    default:
        return position;
    }
}

// The steps the page accepts, as shown.
constexpr ValueRange shownRanges[] = {
    isothermStepLimits,
    {isohumeStepLimits.low * 100.0, isohumeStepLimits.high * 100.0},
    isochoreStepLimits,
};

// The unit a family's step is shown in, when it is another than its setting's.
ShownScale StepScaleOf(UnitSystem units, int family) {
    switch (family) {
    case CIsolinesPageModel::Isotherms:
        return ShownScale::Of(units, Quantity::TemperatureDifference);
    case CIsolinesPageModel::Isochores:
        return ShownScale::Of(units, Quantity::SpecificVolume);
    default:
        return {};
    }
}

} // namespace

std::optional<const char*> CIsolinesPageModel::UnitText(Family family) const {
    const ShownScale scale = StepScaleOf(units, family);
    if (scale.identity)
        return std::nullopt;
    return UnitOf(units,
                  family == Isotherms ? Quantity::TemperatureDifference : Quantity::SpecificVolume)
        .text;
}

int CIsolinesPageModel::SpinPosition(Family family) const {
    const double shown = ParseNumber(lines[family].step.text).value_or(0.0);
    const double position = PositionOf(family, shown);
    return std::clamp(static_cast<int>(std::clamp(position, 0.0, spinMax + 1.0)), spinMin, spinMax);
}

void CIsolinesPageModel::SetStepFromSpin(Family family, int position) {
    const int kept = std::clamp(position, spinMin, spinMax);
    lines[family].step.text = FormatNumber("%g", ShownOf(family, kept));
}

void CIsolinesPageModel::Load(const ChartSettings& settings) {
    const struct {
        double step;
        COLORREF color;
        std::int32_t visible;
    } blocks[] = {
        {settings.isothermSettings.step, settings.isothermSettings.color,
         settings.isothermSettings.visible},
        {settings.isohumeSettings.step, settings.isohumeSettings.color,
         settings.isohumeSettings.visible},
        {settings.isochoreSettings.step, settings.isochoreSettings.color,
         settings.isochoreSettings.visible},
    };
    for (int family = 0; family < familyCount; ++family) {
        lines[family].visible = blocks[family].visible != 0;
        const ShownScale scale = StepScaleOf(units, family);
        lines[family].step.Load(
            scale.identity ? NumberText(blocks[family].step * shownPerSetting[family])
                           : FormatNumber("%g", RoundStep(blocks[family].step * scale.factor)));
        lines[family].color = blocks[family].color;
    }
    densityLabels = settings.isochoreSettings.densityLabels != 0;
    thinLabels = settings.area.thinLabels != 0;
}

std::optional<FieldRefusal> CIsolinesPageModel::Validate() const {
    for (const Family family : {Isochores, Isohumes, Isotherms}) {
        const ShownScale scale = StepScaleOf(units, family);
        // A step shown rounded and left as shown keeps its setting, which is in range.
        if (!scale.identity && !lines[family].step.IsEdited())
            continue;
        const ValueRange range = scale.identity
                                     ? shownRanges[family]
                                     : ValueRange{shownRanges[family].low * scale.factor,
                                                  shownRanges[family].high * scale.factor};
        double value = 0.0;
        if (auto refusal = ReadNumber(family, lines[family].step.text, range, value))
            return refusal;
    }
    return std::nullopt;
}

void CIsolinesPageModel::Store(ChartSettings& settings) const {
    const auto store = [this](Family family, double& step) {
        if (!lines[family].step.IsEdited())
            return;
        const ShownScale scale = StepScaleOf(units, family);
        const double shown = ParseNumber(lines[family].step.text).value_or(0.0);
        step = scale.identity ? shown / shownPerSetting[family] : shown / scale.factor;
    };
    store(Isotherms, settings.isothermSettings.step);
    store(Isohumes, settings.isohumeSettings.step);
    store(Isochores, settings.isochoreSettings.step);
    settings.isothermSettings.color = lines[Isotherms].color;
    settings.isothermSettings.visible = lines[Isotherms].visible ? 1 : 0;
    settings.isohumeSettings.color = lines[Isohumes].color;
    settings.isohumeSettings.visible = lines[Isohumes].visible ? 1 : 0;
    settings.isochoreSettings.color = lines[Isochores].color;
    settings.isochoreSettings.visible = lines[Isochores].visible ? 1 : 0;
    settings.isochoreSettings.densityLabels = densityLabels ? 1 : 0;
    settings.area.thinLabels = thinLabels ? 1 : 0;
}

void CIsolinesPageModel::StoreDefaults(ChartSettings& settings, COLORREF) const {
    settings.isothermSettings.step = 2.0;
    settings.isohumeSettings.step = 0.1;
    settings.isochoreSettings.step = 0.05;
    settings.isothermSettings.visible = settings.isohumeSettings.visible =
        settings.isochoreSettings.visible = 1;
    settings.isothermSettings.color = settings.isohumeSettings.color =
        settings.isochoreSettings.color = defaultLineColor;
    settings.isochoreSettings.densityLabels = 1;
    settings.area.thinLabels = 1;
}
