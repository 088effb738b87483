#include "file/RoomProcessRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

#include <cmath>

namespace {

CLayer* FindUserLayer(const CPsycharDoc& document, const std::string& name) {
    for (const auto& layer : document.GetLayers())
        if (!layer->IsSystem() && layer->GetName() == name)
            return layer.get();
    return nullptr;
}

// The polytropic process ending at the first point of the name on the layer, or none.
CAirProcess* FindPolytropicEndingAt(const CLayer& layer, const std::string& pointName) {
    for (const auto& object : layer.GetObjects()) {
        const auto* point = dynamic_cast<const CAirPoint*>(object.get());
        if (point == nullptr || point->GetName() != pointName)
            continue;
        CAirProcess* process = point->inProcess;
        return process != nullptr && process->GetType() == ProcessType::Polytropic ? process
                                                                                   : nullptr;
    }
    return nullptr;
}

} // namespace

void WriteRoomProcessRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects()) {
            const auto* process = dynamic_cast<const CAirProcess*>(object.get());
            if (process == nullptr || process->GetRoomInputs() == nullptr || !process->IsLinked())
                continue;
            const RoomInputs& inputs = *process->GetRoomInputs();
            ArchiveWriter body;
            WriteObjectReference(body, {layer->GetName(), process->GetEndPoint()->GetName()});
            body.WriteDouble(inputs.roomTemperature);
            body.WriteDouble(inputs.roomHumidity);
            body.WriteDouble(inputs.heatGains);
            body.WriteDouble(inputs.wetGains);
            body.WriteDouble(inputs.inletTemperature);
            records.push_back(MakeExtensionRecord(ExtensionKind::RoomProcess, body));
        }
    }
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
    const CLayer* layer = FindUserLayer(document, reference.layer);
    CAirProcess* process = layer ? FindPolytropicEndingAt(*layer, reference.name) : nullptr;
    if (process == nullptr)
        return false;
    process->SetRoomInputs(&inputs);
    return true;
}

void ClearRoomProcessRecords(CPsycharDoc& document) {
    for (const auto& layer : document.GetLayers())
        for (const auto& object : layer->GetObjects())
            if (auto* process = dynamic_cast<CAirProcess*>(object.get()))
                process->SetRoomInputs(nullptr);
}
