#include "ui/logic/HitSummary.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

std::string HitSummary(CGrphObj& object) {
    if (auto* point = dynamic_cast<CAirPoint*>(&object)) {
        const PointTexts& shown = point->FormatTexts();
        return FormatMessage(IDS_STATUS_POINT, {point->GetName()}) +
               FormatMessage(IDS_STATUS_POINT_STATE, {shown.t, shown.phi});
    }
    if (const auto* process = dynamic_cast<const CAirProcess*>(&object))
        return FormatMessage(IDS_STATUS_PROCESS,
                             {process->GetNameText(), process->GetPowerText()}) +
               FormatMessage(IDS_STATUS_PROCESS_FLUX,
                             {process->GetInitialFluxText(), process->GetFinalFluxText()});
    return {};
}
