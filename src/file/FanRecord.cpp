#include "file/FanRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Fan.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

void WriteFanRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    ForEachProcess(
        document,
        [&](const CLayer& layer, const CAirProcess& process) {
            if (process.GetFanInputs() == nullptr || !process.IsLinked())
                return;
            ArchiveWriter body;
            WriteObjectReference(body, {layer.GetName(), process.GetEndPoint()->GetName()});
            body.WriteDouble(process.GetFanInputs()->power);
            body.WriteDouble(process.GetFanInputs()->heatShare);
            records.push_back(MakeExtensionRecord(ExtensionKind::Fan, body));
        },
        true);
}

bool ReadFanRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    FanInputs fan;
    fan.power = body.ReadDouble();
    fan.heatShare = body.ReadDouble();
    if (!IsValidFan(fan))
        return false;
    CAirProcess* process = FindProcessEndingAt(document, reference, ProcessType::Heating);
    // A second record of one fan (a damaged file) is dropped: the first stands.
    if (process == nullptr || process->GetFanInputs() != nullptr)
        return false;
    process->SetFanInputs(&fan);
    return true;
}

void ClearFanRecords(CPsycharDoc& document) {
    ForEachProcess(document, [](CLayer&, CAirProcess& process) { process.SetFanInputs(nullptr); });
}
