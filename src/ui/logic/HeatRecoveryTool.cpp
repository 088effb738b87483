#include "ui/logic/HeatRecoveryTool.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/ChartToolContext.h"

namespace {

// The line of the drag is a polytropic process, whose end follows the pointer freely; the
// heat recovery makes its own two processes at the release.
PendingProcess DragLine() {
    PendingProcess line;
    line.type = static_cast<int>(ProcessType::Polytropic);
    line.typeName = LoadString(IDS_PROCESS_HEAT_RECOVERY);
    return line;
}

} // namespace

HeatRecoveryTool::HeatRecoveryTool(ChartToolContext& toolContext,
                                   const HeatRecoveryNames& outletNames,
                                   const HeatRecoveryInputs& recoveryInputs, IsolineSet isolines)
    : ProcessBuildTool(toolContext, DragLine(), outletNames.supply, isolines), names(outletNames),
      inputs(recoveryInputs) {}

void HeatRecoveryTool::TrackDrag(PagePoint point) {
    TrackToPointUnder(point);
}

void HeatRecoveryTool::CompleteDrag(PagePoint point) {
    auto* extract = dynamic_cast<CAirPoint*>(context.HitTestAndHighlight(point));
    CAirPoint* outdoor = newProcess->GetStartPoint();
    if (extract == nullptr || extract == outdoor) {
        // Released on empty chart or on its own start: nothing is made.
        context.RemoveCursorIsolines();
        Abandon();
        return;
    }
    const bool withFluxes = outdoor->dryAirFlux > 0.0 && extract->dryAirFlux > 0.0;
    if (extract->StartsProcess() || !withFluxes) {
        Abandon();
        context.Ask(withFluxes ? IDS_POINT_ALREADY_START : IDS_PROCESS_NEEDS_FLUX,
                    MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    context.Unhighlight();
    // The line was only drawn: the heat recovery makes its own processes.
    newProcess.reset();
    HeatRecoveryNames outlets;
    outlets.supply = TakeNewPointName(names.supply);
    outlets.exhaust = TakeNewPointName(names.exhaust, outlets.supply);
    CompletionError error = CompletionError::None;
    FinishBuild([&] {
        error = CompleteHeatRecovery(context.Document(), *outdoor, *extract, outlets, inputs,
                                     GetPendingIsolines())
                    .error;
        return error == CompletionError::None;
    });
    if (error == CompletionError::ExtractTooLittle)
        context.Ask(IDS_EXTRACT_TOO_LITTLE, MessageButtons::Ok, MessageIcon::Warning);
}
