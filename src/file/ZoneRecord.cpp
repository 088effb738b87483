#include "file/ZoneRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "file/ExtensionRecords.h"

#include <cmath>

namespace {

constexpr std::uint16_t hasMin = 1;
constexpr std::uint16_t hasMax = 2;

void WriteRange(ArchiveWriter& body, const ZoneRange& range) {
    body.WriteUInt16(
        static_cast<std::uint16_t>((range.min ? hasMin : 0) | (range.max ? hasMax : 0)));
    if (range.min)
        body.WriteDouble(*range.min);
    if (range.max)
        body.WriteDouble(*range.max);
}

// False for a range the record cannot hold.
bool ReadRange(ArchiveReader& body, ZoneRange& range) {
    const std::uint16_t flags = body.ReadUInt16();
    if ((flags & ~(hasMin | hasMax)) != 0)
        return false;
    if (flags & hasMin)
        range.min = body.ReadDouble();
    if (flags & hasMax)
        range.max = body.ReadDouble();
    if ((range.min && !std::isfinite(*range.min)) || (range.max && !std::isfinite(*range.max)))
        return false;
    return !(range.min && range.max && *range.min > *range.max);
}

// Whether every bound lies within what the zone dialog and build accept for its quantity.
bool WithinLimits(const ZoneBounds& bounds) {
    for (int index = 0; index < zoneQuantityCount; ++index) {
        const auto quantity = static_cast<ZoneQuantity>(index);
        const ZoneRange& range = RangeOf(bounds, quantity);
        const ValueRange limits = LimitsOf(quantity);
        if ((range.min && !limits.Contains(*range.min)) ||
            (range.max && !limits.Contains(*range.max)))
            return false;
    }
    return true;
}

} // namespace

void WriteZoneRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    for (const auto& layer : document.GetLayers()) {
        for (const Zone& zone : layer->GetZones()) {
            ArchiveWriter body;
            WriteObjectReference(body, {layer->GetName(), zone.name});
            body.WriteInt32(static_cast<std::int32_t>(zone.color));
            for (const ZoneRange* range : {&zone.bounds.t, &zone.bounds.phi, &zone.bounds.x,
                                           &zone.bounds.tDewPoint, &zone.bounds.h})
                WriteRange(body, *range);
            records.push_back(MakeExtensionRecord(ExtensionKind::Zone, body));
        }
    }
}

bool ReadZoneRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    Zone zone;
    zone.name = reference.name;
    zone.color = static_cast<COLORREF>(body.ReadInt32()) & 0x00FFFFFF;
    for (ZoneRange* range :
         {&zone.bounds.t, &zone.bounds.phi, &zone.bounds.x, &zone.bounds.tDewPoint, &zone.bounds.h})
        if (!ReadRange(body, *range))
            return false;
    if (!WithinLimits(zone.bounds))
        return false;
    CLayer* layer = document.FindLayer(reference.layer);
    if (layer == nullptr || layer->IsSystem() || zone.name.empty() ||
        LayerHasZoneNamed(*layer, zone.name))
        return false;
    document.TraceZone(zone);
    layer->GetZones().push_back(std::move(zone));
    return true;
}

void ClearZoneRecords(CPsycharDoc& document) {
    for (const auto& layer : document.GetLayers())
        layer->GetZones().clear();
}
