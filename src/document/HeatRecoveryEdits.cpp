#include "document/HeatRecoveryEdits.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointEdits.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <memory>

CompletedProcess CompleteHeatRecovery(CPsycharDoc& document, CAirPoint& outdoor, CAirPoint& extract,
                                      const HeatRecoveryNames& names,
                                      const HeatRecoveryInputs& inputs, IsolineSet isolines) {
    CompletedProcess completed;
    if (&outdoor == &extract || !IsValidHeatRecovery(inputs) || !(outdoor.dryAirFlux > 0.0) ||
        !(extract.dryAirFlux > 0.0)) {
        completed.error = CompletionError::MissingPoint;
        return completed;
    }
    if (outdoor.StartsProcess() || extract.StartsProcess()) {
        completed.error = CompletionError::PointAlreadyStarts;
        return completed;
    }
    CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || names.supply == names.exhaust ||
        layer->FindObject(names.supply) != nullptr || layer->FindObject(names.exhaust) != nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    const HeatRecoveryBalance balance = BalanceHeatRecovery(
        outdoor.air, outdoor.dryAirFlux, extract.air, extract.dryAirFlux, inputs);
    if (balance.limited) {
        completed.error = CompletionError::ExtractTooLittle;
        return completed;
    }
    CAirPoint* S = document.AddPoint(balance.supply.x, balance.supply.h, names.supply, isolines);
    CAirPoint* X =
        S ? document.AddPoint(balance.exhaust.x, balance.exhaust.h, names.exhaust, isolines)
          : nullptr;
    if (X == nullptr) {
        completed.error = CompletionError::NameTaken;
        return completed;
    }
    const auto side = [&document, layer](CAirPoint& start, CAirPoint* end, int nameId) {
        document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, end);
        auto process = std::make_unique<CAirProcess>(ProcessType::Polytropic);
        process->SetName(LoadString(nameId));
        process->SetStartPoint(&start);
        process->AttachEndPoint(end);
        CAirProcess* added = process.get();
        layer->AddObject(std::move(process));
        return added;
    };
    CAirProcess* supply = side(outdoor, S, IDS_PROCESS_HEAT_RECOVERY);
    CAirProcess* exhaust = side(extract, X, IDS_PROCESS_HEAT_RECOVERY_EXHAUST);
    supply->JoinHeatRecovery(*exhaust, inputs);
    SetRecoverySideParameters(*supply);
    SetRecoverySideParameters(*exhaust);
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, supply);
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, exhaust);
    document.SetModifiedFlag();
    completed.process = supply;
    completed.endPoint = S;
    return completed;
}

CompletionError EditHeatRecovery(CPsycharDoc& document, CAirProcess& side,
                                 const HeatRecoveryNames& names, const HeatRecoveryInputs& inputs) {
    if (!HasHeatRecoveryPair(side) || !side.IsLinked() || !side.GetRecoveryPartner()->IsLinked() ||
        !IsValidHeatRecovery(inputs))
        return CompletionError::MissingPoint;
    CAirProcess& supply = HeatRecoverySupplyOf(side);
    CAirPoint& S = *supply.GetEndPoint();
    CAirPoint& X = *supply.GetRecoveryPartner()->GetEndPoint();
    if (names.supply == names.exhaust || !CanRenamePoint(S, names.supply) ||
        !CanRenamePoint(X, names.exhaust))
        return CompletionError::NameTaken;
    const CAirPoint& O = *supply.GetStartPoint();
    const CAirPoint& E = *supply.GetRecoveryPartner()->GetStartPoint();
    if (O.dryAirFlux > 0.0 && E.dryAirFlux > 0.0 &&
        BalanceHeatRecovery(O.air, O.dryAirFlux, E.air, E.dryAirFlux, inputs).limited)
        return CompletionError::ExtractTooLittle;
    S.SetName(names.supply);
    X.SetName(names.exhaust);
    supply.SetHeatRecoveryInputs(inputs);
    FollowHeatRecovery(supply);
    if (CAirProcess* after = S.outProcess)
        after->UpdateEnd();
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    document.SetModifiedFlag();
    return CompletionError::None;
}
