#include "file/RoomProcessRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

#include <cmath>

void WriteRoomProcessRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    ForEachProcess(
        document,
        [&](const CLayer& layer, const CAirProcess& process) {
            if (process.GetRoomInputs() == nullptr || !process.IsLinked())
                return;
            const RoomInputs& inputs = *process.GetRoomInputs();
            ArchiveWriter body;
            WriteObjectReference(body, {layer.GetName(), process.GetEndPoint()->GetName()});
            body.WriteDouble(inputs.roomTemperature);
            body.WriteDouble(inputs.roomHumidity);
            body.WriteDouble(inputs.heatGains);
            body.WriteDouble(inputs.wetGains);
            body.WriteDouble(inputs.inletTemperature);
            records.push_back(MakeExtensionRecord(ExtensionKind::RoomProcess, body));
        },
        true);
}

bool ReadRoomProcessRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    RoomInputs inputs;
    inputs.roomTemperature = body.ReadDouble();
    inputs.roomHumidity = body.ReadDouble();
    inputs.heatGains = body.ReadDouble();
    inputs.wetGains = body.ReadDouble();
    inputs.inletTemperature = body.ReadDouble();
    for (const double value : {inputs.roomTemperature, inputs.roomHumidity, inputs.heatGains,
                               inputs.wetGains, inputs.inletTemperature})
        if (!std::isfinite(value))
            return false;
    CAirProcess* process = FindProcessEndingAt(document, reference, ProcessType::Polytropic);
    if (process == nullptr)
        return false;
    process->SetRoomInputs(&inputs);
    return true;
}

void ClearRoomProcessRecords(CPsycharDoc& document) {
    ForEachProcess(document, [](CLayer&, CAirProcess& process) { process.SetRoomInputs(nullptr); });
}
