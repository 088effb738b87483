#include "ui/logic/ZoneDlgModel.h"

#include "chart/ZonePresets.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "ui/logic/EditStep.h"
#include "ui/logic/PointDialogRules.h"

#include <algorithm>
#include <cmath>

namespace {

std::size_t TextIndex(ZoneQuantity quantity, bool maximum) {
    return 2 * static_cast<std::size_t>(quantity) + (maximum ? 1 : 0);
}

// The shortest text that reads back as the bound, so that a zone whose dialog is left
// alone keeps its bounds to the last digit.
std::string BoundText(const std::optional<double>& bound) {
    if (!bound)
        return {};
    std::string text = FormatNumber("%g", *bound);
    for (int digits = 7; digits <= 17 && ParseNumber(text) != *bound; ++digits)
        text = FormatNumber(("%." + std::to_string(digits) + "g").c_str(), *bound);
    return text;
}

} // namespace

CZoneDlgModel::CZoneDlgModel(const CPsycharDoc& document)
    : document(document), units(document.displayUnits) {
    document.AddLayerNames(layerNames);
    if (const CLayer* active = document.GetActiveLayer())
        layer = active->GetName();
    ChoosePreset(0);
}

CZoneDlgModel::CZoneDlgModel(const CPsycharDoc& document, const ZonePlace& place)
    : layer(place.layer), document(document), units(document.displayUnits), edited(place) {
    document.AddLayerNames(layerNames);
    if (const Zone* zone = FindZone(document, place)) {
        name = zone->name;
        color = zone->color;
        for (int index = 0; index < zoneQuantityCount; ++index) {
            const auto quantity = static_cast<ZoneQuantity>(index);
            const ZoneRange& range = RangeOf(zone->bounds, quantity);
            Write(quantity, false, range.min);
            Write(quantity, true, range.max);
        }
    }
    preset = MatchingPreset();
}

void CZoneDlgModel::ChoosePreset(int index) {
    const auto presets = ZonePresets();
    if (index < 0 || static_cast<std::size_t>(index) >= presets.size()) {
        preset = userZone;
        return;
    }
    const ZonePreset& chosen = presets[static_cast<std::size_t>(index)];
    for (int each = 0; each < zoneQuantityCount; ++each) {
        const auto quantity = static_cast<ZoneQuantity>(each);
        const ZoneRange& range = RangeOf(chosen.bounds, quantity);
        Write(quantity, false, range.min);
        Write(quantity, true, range.max);
    }
    if (IsBlankName(name) || name == presetName) {
        name = LoadString(chosen.nameId);
        presetName = name;
    }
    preset = index;
}

const std::string& CZoneDlgModel::GetBoundText(ZoneQuantity quantity, bool maximum) const {
    return boundTexts[TextIndex(quantity, maximum)];
}

std::string& CZoneDlgModel::Text(ZoneQuantity quantity, bool maximum) {
    return boundTexts[TextIndex(quantity, maximum)];
}

std::optional<Quantity> CZoneDlgModel::ShownQuantity(ZoneQuantity quantity) const {
    switch (quantity) {
    case ZoneQuantity::t:
    case ZoneQuantity::tDewPoint:
        return Quantity::Temperature;
    case ZoneQuantity::x:
        return Quantity::HumidityRatio;
    case ZoneQuantity::h:
        return Quantity::Enthalpy;
    case ZoneQuantity::phi:
        break;
    }
    return std::nullopt;
}

const char* CZoneDlgModel::UnitText(ZoneQuantity quantity) const {
    const std::optional<Quantity> shown = ShownQuantity(quantity);
    return shown ? UnitOf(units, *shown).text : "%";
}

ValueRange CZoneDlgModel::ShownLimits(ZoneQuantity quantity) const {
    const ValueRange limits = LimitsOf(quantity);
    const std::optional<Quantity> shown = ShownQuantity(quantity);
    if (!shown)
        return limits;
    return {ToShown(units, *shown, limits.low), ToShown(units, *shown, limits.high)};
}

std::string CZoneDlgModel::ShownText(ZoneQuantity quantity, double value) const {
    // A converted value shows rounded; the exact value stays behind its text.
    const std::optional<Quantity> shown = ShownQuantity(quantity);
    if (!shown || units == UnitSystem::SI)
        return BoundText(value);
    return FormatNumber("%g", ToShown(units, *shown, value));
}

std::string CZoneDlgModel::HumidityRatioLimitText() const {
    return ShownText(ZoneQuantity::x, ashrae55MaxHumidityRatio);
}

void CZoneDlgModel::Write(ZoneQuantity quantity, bool maximum, const std::optional<double>& value) {
    std::string text = value ? ShownText(quantity, *value) : std::string();
    const std::size_t index = TextIndex(quantity, maximum);
    boundTexts[index] = text;
    writtenTexts[index] = std::move(text);
    writtenValues[index] = value;
}

std::optional<double> CZoneDlgModel::Read(ZoneQuantity quantity, bool maximum) const {
    const std::size_t index = TextIndex(quantity, maximum);
    if (boundTexts[index] == writtenTexts[index] && writtenValues[index])
        return writtenValues[index];
    const std::optional<double> typed = ParseNumber(boundTexts[index]);
    const std::optional<Quantity> shown = ShownQuantity(quantity);
    if (!typed || !shown || units == UnitSystem::SI)
        return typed;
    // A typed limit, as the refusal gives it rounded, converts to a value a rounding
    // beyond the limit: within a rounding it counts as the limit.
    const ValueRange limits = ShownLimits(quantity);
    const double slack = 1e-5 * std::max({1.0, std::abs(limits.low), std::abs(limits.high)});
    if (std::abs(*typed - limits.low) <= slack)
        return LimitsOf(quantity).low;
    if (std::abs(*typed - limits.high) <= slack)
        return LimitsOf(quantity).high;
    return FromShown(units, *shown, *typed);
}

void CZoneDlgModel::SetBoundText(ZoneQuantity quantity, bool maximum, std::string text) {
    Text(quantity, maximum) = std::move(text);
    preset = MatchingPreset();
}

void CZoneDlgModel::AddHumidityRatioLimit() {
    Write(ZoneQuantity::x, true, ashrae55MaxHumidityRatio);
    preset = MatchingPreset();
}

int CZoneDlgModel::MatchingPreset() const {
    if (CheckBounds())
        return userZone;
    const ZoneBounds bounds = Result().bounds;
    const auto presets = ZonePresets();
    for (std::size_t index = 0; index < presets.size(); ++index)
        if (presets[index].bounds == bounds)
            return static_cast<int>(index);
    return userZone;
}

std::optional<ZoneDlgRefusal> CZoneDlgModel::CheckBounds() const {
    for (int index = 0; index < zoneQuantityCount; ++index) {
        const auto quantity = static_cast<ZoneQuantity>(index);
        std::optional<double> ends[2];
        for (const bool maximum : {false, true}) {
            const std::string& text = GetBoundText(quantity, maximum);
            if (IsBlankName(text))
                continue;
            ends[maximum] = Read(quantity, maximum);
            if (!ends[maximum] && IsNumberTooLarge(text))
                return ZoneDlgRefusal{ZoneDlgRefusal::OutOfRange, quantity, maximum};
            if (!ends[maximum])
                return ZoneDlgRefusal{ZoneDlgRefusal::NotANumber, quantity, maximum};
            if (!LimitsOf(quantity).Contains(*ends[maximum]))
                return ZoneDlgRefusal{ZoneDlgRefusal::OutOfRange, quantity, maximum};
        }
        if (ends[0] && ends[1] && *ends[0] > *ends[1])
            return ZoneDlgRefusal{ZoneDlgRefusal::MinAboveMax, quantity, false};
    }
    return std::nullopt;
}

std::optional<ZoneDlgRefusal> CZoneDlgModel::Check() const {
    if (IsBlankName(name))
        return ZoneDlgRefusal{ZoneDlgRefusal::EmptyName};
    const CLayer* target = document.FindLayer(layer);
    if (target != nullptr &&
        LayerHasZoneNamed(*target, name,
                          edited && edited->layer == layer ? std::optional(edited->index)
                                                           : std::nullopt))
        return ZoneDlgRefusal{ZoneDlgRefusal::NameTaken};
    if (auto refusal = CheckBounds())
        return refusal;
    Zone zone = Result();
    const ZoneBounds& bounds = zone.bounds;
    if (!bounds.t.IsSet() && !bounds.phi.IsSet() && !bounds.x.IsSet() &&
        !bounds.tDewPoint.IsSet() && !bounds.h.IsSet())
        return ZoneDlgRefusal{ZoneDlgRefusal::NoBound};
    document.TraceZone(zone);
    if (zone.outline.empty())
        return ZoneDlgRefusal{ZoneDlgRefusal::OffTheChart};
    return std::nullopt;
}

Zone CZoneDlgModel::Result() const {
    Zone zone;
    zone.name = name;
    zone.color = color;
    for (int index = 0; index < zoneQuantityCount; ++index) {
        const auto quantity = static_cast<ZoneQuantity>(index);
        ZoneRange& range = RangeOf(zone.bounds, quantity);
        range.min = Read(quantity, false);
        range.max = Read(quantity, true);
    }
    return zone;
}

bool CZoneDlgModel::Commit(CPsycharDoc& chart, IEditHistory* history,
                           const std::string& label) const {
    if (Check())
        return false;
    CLayer* target = chart.FindLayer(layer);
    if (target == nullptr || target->IsSystem())
        return false;
    return RecordEdit(history, label, [&] {
        if (IsNewZone())
            return chart.AddZone(*target, Result());
        return ReplaceZone(chart, *edited, *target, Result());
    });
}
