#include "file/ExtensionRecords.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "file/FanRecord.h"
#include "file/HeatRecoveryRecord.h"
#include "file/OutdoorAirRecord.h"
#include "file/RoomProcessRecord.h"
#include "file/SaturationModelRecord.h"
#include "file/WeatherRecord.h"
#include "file/ZoneRecord.h"

#include <algorithm>
#include <exception>

namespace {

// The saturation model is written first: every state the other records speak of follows it.
const ExtensionRecordKind knownKinds[] = {
    {ExtensionKind::Weather, "weather", false, WriteWeatherRecord, ReadWeatherRecord,
     ClearWeatherRecord},
    {ExtensionKind::SaturationModel, "saturationModel", false, WriteSaturationModelRecord,
     ReadSaturationModelRecord, ClearSaturationModelRecord},
    {ExtensionKind::RoomProcess, "roomProcess", true, WriteRoomProcessRecords,
     ReadRoomProcessRecord, ClearRoomProcessRecords},
    {ExtensionKind::Fan, "fan", true, WriteFanRecords, ReadFanRecord, ClearFanRecords},
    {ExtensionKind::HeatRecovery, "heatRecovery", true, WriteHeatRecoveryRecords,
     ReadHeatRecoveryRecord, ClearHeatRecoveryRecords},
    {ExtensionKind::Zone, "zone", true, WriteZoneRecords, ReadZoneRecord, ClearZoneRecords},
    {ExtensionKind::OutdoorAir, "outdoorAir", true, WriteOutdoorAirRecord, ReadOutdoorAirRecord,
     ClearOutdoorAirRecord},
};

const ExtensionRecordKind* FindKind(std::uint16_t kind) {
    const auto found = std::find_if(std::begin(knownKinds), std::end(knownKinds),
                                    [kind](const ExtensionRecordKind& known) {
                                        return static_cast<std::uint16_t>(known.kind) == kind;
                                    });
    return found == std::end(knownKinds) ? nullptr : &*found;
}

// The object a dropped record referred to, when its body begins with a readable reference.
ObjectReference ReferenceOf(const ExtensionRecordKind& kind, const ExtensionRecord& record) {
    if (!kind.refersToObject)
        return {};
    try {
        ArchiveReader body(record.body, {});
        return ReadObjectReference(body);
    } catch (const ArchiveError&) {
        return {};
    }
}

// Whether the record was taken into the document.
bool TakeRecord(CPsycharDoc& document, const ExtensionRecordKind& kind,
                const ExtensionRecord& record) {
    try {
        ArchiveReader body(record.body, {});
        return kind.read(document, body);
    } catch (const ArchiveError&) {
        return false;
    }
}

} // namespace

void WriteObjectReference(ArchiveWriter& body, const ObjectReference& reference) {
    body.WriteString(reference.layer);
    body.WriteString(reference.name);
}

ObjectReference ReadObjectReference(ArchiveReader& body) {
    ObjectReference reference;
    reference.layer = body.ReadString();
    reference.name = body.ReadString();
    return reference;
}

CAirProcess* FindProcessEndingAt(const CPsycharDoc& document, const ObjectReference& reference,
                                 ProcessType type) {
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem() || layer->GetName() != reference.layer)
            continue;
        const CAirPoint* point = FindPoint(*layer, reference.name);
        CAirProcess* process = point ? point->inProcess : nullptr;
        return process != nullptr && process->GetType() == type ? process : nullptr;
    }
    return nullptr;
}

std::span<const ExtensionRecordKind> ExtensionRecordKinds() {
    return knownKinds;
}

ExtensionRecord MakeExtensionRecord(ExtensionKind kind, const ArchiveWriter& body) {
    return {static_cast<std::uint16_t>(kind), body.GetBytes()};
}

std::vector<ExtensionRecord> MakeExtensionRecords(const CPsycharDoc& document) {
    std::vector<ExtensionRecord> records;
    for (const ExtensionRecordKind& kind : knownKinds)
        kind.write(document, records);
    records.insert(records.end(), document.keptExtensionRecords.begin(),
                   document.keptExtensionRecords.end());
    return records;
}

std::vector<RepairedValue> TakeExtensionRecords(CPsycharDoc& document,
                                                std::span<const ExtensionRecord> records) {
    for (const ExtensionRecordKind& kind : knownKinds)
        kind.clear(document);
    document.keptExtensionRecords.clear();
    std::vector<RepairedValue> dropped;
    for (const ExtensionRecord& record : records) {
        const ExtensionRecordKind* kind = FindKind(record.kind);
        if (kind == nullptr)
            document.keptExtensionRecords.push_back(record);
        else if (!TakeRecord(document, *kind, record))
            dropped.push_back(
                ExtensionDropped(kind->name, record.body.size(), ReferenceOf(*kind, record)));
    }
    document.FollowSaturationModel();
    return dropped;
}

RepairedValue ExtensionDropped(std::string name, std::size_t bytes, ObjectReference reference) {
    RepairedValue value;
    value.layer = std::move(reference.layer);
    value.name = std::move(name);
    value.points = std::move(reference.name);
    value.field = "extension";
    value.read = static_cast<double>(bytes);
    value.repaired = 0.0;
    return value;
}
