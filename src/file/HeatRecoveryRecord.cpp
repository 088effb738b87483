#include "file/HeatRecoveryRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/HeatRecovery.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

void WriteHeatRecoveryRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    ForEachProcess(
        document,
        [&](const CLayer& layer, const CAirProcess& supply) {
            if (!supply.IsHeatRecoverySupply() || !supply.IsLinked() ||
                !supply.GetRecoveryPartner()->IsLinked())
                return;
            const HeatRecoveryInputs& inputs = *supply.GetHeatRecovery();
            ArchiveWriter body;
            WriteObjectReference(body, {layer.GetName(), supply.GetEndPoint()->GetName()});
            body.WriteInt32(static_cast<std::int32_t>(inputs.kind));
            body.WriteDouble(inputs.temperatureEfficiency);
            body.WriteDouble(inputs.humidityEfficiency);
            body.WriteString(supply.GetRecoveryPartner()->GetEndPoint()->GetName());
            records.push_back(MakeExtensionRecord(ExtensionKind::HeatRecovery, body));
        },
        true);
}

bool ReadHeatRecoveryRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    HeatRecoveryInputs inputs;
    inputs.kind = static_cast<HeatRecoveryKind>(body.ReadInt32());
    inputs.temperatureEfficiency = body.ReadDouble();
    inputs.humidityEfficiency = body.ReadDouble();
    const std::string exhaustEnd = body.ReadString();
    if (!IsValidHeatRecovery(inputs))
        return false;
    CAirProcess* supply = FindProcessEndingAt(document, reference, ProcessType::Polytropic);
    CAirProcess* exhaust =
        FindProcessEndingAt(document, {reference.layer, exhaustEnd}, ProcessType::Polytropic);
    if (supply == nullptr || exhaust == nullptr || supply == exhaust ||
        supply->GetRecoveryPartner() != nullptr || exhaust->GetRecoveryPartner() != nullptr ||
        supply->GetRoomInputs() != nullptr || exhaust->GetRoomInputs() != nullptr)
        return false;
    supply->JoinHeatRecovery(*exhaust, inputs);
    return true;
}

void ClearHeatRecoveryRecords(CPsycharDoc& document) {
    ForEachProcess(document, [](CLayer&, CAirProcess& process) { process.LeaveHeatRecovery(); });
}
