#include "ui/logic/EndPointDlgModel.h"

#include "document/AirProcess.h"

EndPointDlgModel::EndPointDlgModel(ProcessType processType, std::string proposedName)
    : name(std::move(proposedName)), target(processType), type(processType) {}

int EndPointDlgModel::GetNameControl() const {
    return type == ProcessType::Polytropic ? polytropicNameControl : heatingNameControl;
}

std::optional<ProcessDlgRefusal> EndPointDlgModel::CheckOk(const CLayer* activeLayer) const {
    if (auto refusal = CheckNewPointName(name, activeLayer, GetNameControl()))
        return refusal;
    return target.Check();
}

PendingProcess EndPointDlgModel::Result() const {
    PendingProcess pending;
    pending.type = static_cast<int>(type);
    pending.typeName = CAirProcess::TypeName(type, 0);
    pending.target = target.Result();
    return pending;
}
