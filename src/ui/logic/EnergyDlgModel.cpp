#include "ui/logic/EnergyDlgModel.h"

#include "document/AirPoint.h"
#include "document/AnnualEnergyTexts.h"
#include "document/Layer.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/EditStep.h"

EnergyDlgModel::EnergyDlgModel(const CPsycharDoc& document) : units(document.displayUnits) {
    ForEachPoint(
        document,
        [this](const CLayer& layer, const CAirPoint& point) {
            if (point.outProcess != nullptr)
                candidates.push_back({layer.GetName(), point.GetName()});
        },
        true);
    int index = candidates.empty() ? -1 : 0;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (document.outdoorAir && candidates[i] == *document.outdoorAir)
            index = static_cast<int>(i);
    Choose(document, index);
}

std::string EnergyDlgModel::CandidateText(const OutdoorAirMark& candidate) {
    return candidate.point + " (" + candidate.layer + ")";
}

void EnergyDlgModel::Choose(const CPsycharDoc& document, int index) {
    chosen = index >= 0 && index < static_cast<int>(candidates.size()) ? index : -1;
    energy.reset();
    refusal.clear();
    if (chosen < 0) {
        refusal = LoadString(document.weather ? IDS_ENERGY_NO_CHAIN : IDS_ENERGY_NO_WEATHER);
        return;
    }
    const CAirPoint* outdoor = MarkedPoint(document, candidates[chosen]);
    if (outdoor == nullptr)
        return;
    AnnualEnergyResult result = ComputeAnnualEnergy(document, *outdoor);
    energy = std::move(result.energy);
    if (!energy)
        refusal = AnnualEnergyRefusalText(result.refusal, outdoor->GetName());
}

std::string EnergyDlgModel::SourceText(const CPsycharDoc& document) const {
    if (!energy || !document.weather)
        return refusal;
    return FormatMessage(IDS_ENERGY_SOURCE, {candidates[chosen].point, document.weather->name,
                                             std::to_string(energy->hours)});
}

std::vector<EnergyDlgModel::Row> EnergyDlgModel::Rows() const {
    std::vector<Row> rows;
    if (!energy)
        return rows;
    for (const ProcessEnergy& process : energy->processes)
        rows.push_back({EnergyProcessName(process), EnergyProcessType(process),
                        EnergyText(process.heat, units), EnergyText(process.cooling, units),
                        std::to_string(process.hours) + " h"});
    return rows;
}

std::vector<EnergyDlgModel::Total> EnergyDlgModel::Totals() const {
    std::vector<Total> totals;
    if (!energy)
        return totals;
    for (const EnergyTotal& total : EnergyTotals(*energy))
        totals.push_back({LoadString(total.label) + ":", EnergyText(total.kilowattHours, units)});
    return totals;
}

bool EnergyDlgModel::IsReported(const CPsycharDoc& document) const {
    return chosen >= 0 && document.outdoorAir && *document.outdoorAir == candidates[chosen];
}

bool EnergyDlgModel::SetReported(CPsycharDoc& document, IEditHistory* history,
                                 bool reported) const {
    if (chosen < 0 || reported == IsReported(document) || (!reported && !document.outdoorAir))
        return false;
    const OutdoorAirMark& mark = candidates[chosen];
    const std::string label = reported ? FormatMessage(IDS_EDIT_MARK_OUTDOOR_AIR, {mark.point})
                                       : LoadString(IDS_EDIT_UNMARK_OUTDOOR_AIR);
    return RecordEdit(history, label, [&] {
        document.SetOutdoorAir(reported ? std::optional<OutdoorAirMark>(mark) : std::nullopt);
        return true;
    });
}
