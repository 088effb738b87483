#include "ui/logic/ProcessListRows.h"

#include "document/AirProcess.h"
#include "document/PsycharDoc.h"

ProcessListRow::Texts ProcessRow(const CAirProcess& process) {
    return {process.GetNameText(),           process.GetLayerText(),
            process.GetTypeText(),           process.GetPowerText(),
            process.GetInitialFluxText(),    process.GetFinalFluxText(),
            process.GetTempDifferenceText(), process.GetMoistureFluxText(),
            process.GetNotesText(),          process.GetSensiblePowerText(),
            process.GetLatentPowerText(),    process.GetSensibleHeatRatioText()};
}

std::optional<ProcessListRow> MakeProcessListRow(CGrphObj& object) {
    auto* process = dynamic_cast<CAirProcess*>(&object);
    if (process == nullptr || !process->HasPoints())
        return std::nullopt;
    const CPsycharDoc* document = process->GetDocument();
    process->BuildTexts(document != nullptr && document->perSecondUnits,
                        document != nullptr ? document->displayUnits : UnitSystem::SI);
    const CObjectLayer* layer = process->GetLayer();
    return ProcessListRow{ProcessRow(*process),
                          CAirProcess::ListImage(layer != nullptr ? layer->GetColor() : 0),
                          process};
}
