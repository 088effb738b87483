#include "ui/logic/ZoneDlgModel.h"

#include "chart/ZonePresets.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "ui/logic/EditStep.h"
#include "ui/logic/PointDialogRules.h"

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

CZoneDlgModel::CZoneDlgModel(const CPsycharDoc& document) : document(document) {
    document.AddLayerNames(layerNames);
    if (const CLayer* active = document.GetActiveLayer())
        layer = active->GetName();
    ChoosePreset(0);
}

CZoneDlgModel::CZoneDlgModel(const CPsycharDoc& document, const ZonePlace& place)
    : layer(place.layer), document(document), edited(place) {
    document.AddLayerNames(layerNames);
    if (const Zone* zone = FindZone(document, place)) {
        name = zone->name;
        color = zone->color;
        for (int index = 0; index < zoneQuantityCount; ++index) {
            const auto quantity = static_cast<ZoneQuantity>(index);
            const ZoneRange& range = RangeOf(zone->bounds, quantity);
            Text(quantity, false) = BoundText(range.min);
            Text(quantity, true) = BoundText(range.max);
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
        Text(quantity, false) = BoundText(range.min);
        Text(quantity, true) = BoundText(range.max);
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

void CZoneDlgModel::SetBoundText(ZoneQuantity quantity, bool maximum, std::string text) {
    Text(quantity, maximum) = std::move(text);
    preset = MatchingPreset();
}

void CZoneDlgModel::AddHumidityRatioLimit() {
    SetBoundText(ZoneQuantity::x, true, FormatNumber("%g", ashrae55MaxHumidityRatio));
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
            ends[maximum] = ParseNumber(text);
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
        range.min = ParseNumber(GetBoundText(quantity, false));
        range.max = ParseNumber(GetBoundText(quantity, true));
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
