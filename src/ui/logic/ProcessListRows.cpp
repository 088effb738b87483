#include "ui/logic/ProcessListRows.h"

#include "document/AirProcess.h"
#include "document/PsycharDoc.h"

CProcessListView::RowTexts ProcessRow(const CAirProcess& process) {
    return {process.GetNameText(),           process.GetLayerText(),
            process.GetTypeText(),           process.GetPowerText(),
            process.GetInitialFluxText(),    process.GetFinalFluxText(),
            process.GetTempDifferenceText(), process.GetMoistureFluxText(),
            process.GetNotesText(),          process.GetSensiblePowerText(),
            process.GetLatentPowerText(),    process.GetSensibleHeatRatioText()};
}

int FillList(CGrphObj& object, CProcessListView* view) {
    if (view == nullptr)
        return 0;
    auto* process = dynamic_cast<CAirProcess*>(&object);
    if (process == nullptr)
        return 1;
    if (!process->HasPoints())
        return 0;
    const CPsycharDoc* document = process->GetDocument();
    process->BuildTexts(document != nullptr && document->perSecondUnits,
                        document != nullptr ? document->displayUnits : UnitSystem::SI);
    const CObjectLayer* layer = process->GetLayer();
    view->InsertRow(view->GetItemCount(), ProcessRow(*process),
                    CAirProcess::ListImage(layer != nullptr ? layer->GetColor() : 0), process);
    return 1;
}
