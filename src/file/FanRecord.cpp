#include "file/FanRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Fan.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

void WriteFanRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        for (const auto& object : layer->GetObjects()) {
            const auto* process = dynamic_cast<const CAirProcess*>(object.get());
            if (process == nullptr || process->GetFanInputs() == nullptr || !process->IsLinked())
                continue;
            ArchiveWriter body;
            WriteObjectReference(body, {layer->GetName(), process->GetEndPoint()->GetName()});
            body.WriteDouble(process->GetFanInputs()->power);
            body.WriteDouble(process->GetFanInputs()->heatShare);
            records.push_back(MakeExtensionRecord(ExtensionKind::Fan, body));
        }
    }
}

bool ReadFanRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    FanInputs fan;
    fan.power = body.ReadDouble();
    fan.heatShare = body.ReadDouble();
    if (!IsValidFan(fan))
        return false;
    CAirProcess* process = FindProcessEndingAt(document, reference, ProcessType::Heating);
    if (process == nullptr)
        return false;
    process->SetFanInputs(&fan);
    return true;
}

void ClearFanRecords(CPsycharDoc& document) {
    for (const auto& layer : document.GetLayers())
        for (const auto& object : layer->GetObjects())
            if (auto* process = dynamic_cast<CAirProcess*>(object.get()))
                process->SetFanInputs(nullptr);
}
