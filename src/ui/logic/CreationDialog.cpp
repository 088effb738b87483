#include "ui/logic/CreationDialog.h"

#include "ui/logic/CoolingDlgModel.h"
#include "ui/logic/EndPointDlgModel.h"
#include "ui/logic/MixingDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/PointNames.h"
#include "ui/logic/ProcessDialogs.h"
#include "ui/logic/SprayingDlgModel.h"

std::optional<PendingProcess> RunCreationDialog(IProcessDialogs& processDialogs, ProcessType type,
                                                const CLayer* activeLayer, std::string& endName,
                                                UnitSystem units) {
    const auto answered = [&endName](const auto& model) {
        endName = model.name;
        return std::optional<PendingProcess>(model.Result());
    };
    switch (type) {
    case ProcessType::Heating:
    case ProcessType::Polytropic: {
        EndPointDlgModel model(type, endName);
        model.target.units = units;
        return processDialogs.RunEndPointDialog(model) ? answered(model) : std::nullopt;
    }
    case ProcessType::Cooling: {
        CoolingDlgModel model(endName);
        model.target.units = units;
        return processDialogs.RunCoolingDialog(model) ? answered(model) : std::nullopt;
    }
    case ProcessType::Spraying: {
        SprayingDlgModel model(endName);
        model.target.units = units;
        return processDialogs.RunSprayingDialog(model) ? answered(model) : std::nullopt;
    }
    case ProcessType::SteamInjection: {
        MoisteningDlgModel model(endName, units);
        model.target.units = units;
        return processDialogs.RunMoisteningDialog(model) ? answered(model) : std::nullopt;
    }
    case ProcessType::Mixing: {
        MixingDlgModel model(endName, FreePointName(activeLayer, endName));
        return processDialogs.RunMixingDialog(model) ? answered(model) : std::nullopt;
    }
    case ProcessType::FogRemoving:
        // Only a mixing creates a fog removal.
        break;
    }
    return std::nullopt;
}
