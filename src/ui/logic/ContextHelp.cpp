#include "ui/logic/ContextHelp.h"

#include "ui/logic/DialogControlIds.h"

#include <cstddef>
#include <initializer_list>

namespace {

constexpr std::uint32_t controlBase = 0x80000;
constexpr std::uint32_t commandBase = 0x10000;

// The table in groups: the cursors, each dialog's controls, the command. Building it
// fails to compile unless it holds exactly its 167 pairs.
constexpr std::array<HelpIdPair, 168> BuildHelpIdTable() {
    std::array<HelpIdPair, 168> table{};
    std::size_t next = 0;
    const auto add = [&](int id, std::uint32_t base) {
        const auto unsignedId = static_cast<std::uint32_t>(id);
        table.at(next++) = {unsignedId, base + unsignedId};
    };
    const auto addControls = [&](std::initializer_list<int> ids) {
        for (const int id : ids)
            add(id, controlBase);
    };
    const auto addControlArray = [&](const auto& ids) {
        for (const int id : ids)
            add(id, controlBase);
    };
    const auto addIsolineRow = [&](const IsolinesDlgIds::Row& row) {
        addControls({row.drawBox, row.stepEdit, row.stepSpin, row.colorBox});
    };

    addControls({CursorHelpIds::zoomIn, CursorHelpIds::zoomOut, CursorHelpIds::notAllowed,
                 CursorHelpIds::chart, CursorHelpIds::placePoint, CursorHelpIds::select,
                 CursorHelpIds::buildProcess});

    addControls({PointFormViewIds::pressureEdit, PointFormViewIds::pressureSpin,
                 PointFormViewIds::stateEdit, PointFormViewIds::stateIcon,
                 PointFormViewIds::pressureIcon});
    addControlArray(PointFormViewIds::propertyEdits);
    addControlArray(PointFormViewIds::propertyIcons);

    addControls({ChartDlgIds::backgroundColorBox, ChartDlgIds::diagramColorBox,
                 ChartDlgIds::landscapeButton, ChartDlgIds::portraitButton,
                 ChartDlgIds::orientationPicture, ChartDlgIds::stampPicture,
                 ChartDlgIds::stampSlider});
    addControlArray(ChartDlgIds::marginEdits);
    addControlArray(ChartDlgIds::marginSpins);

    addControls({GridDlgIds::humidityRatioGridBox, GridDlgIds::enthalpyGridBox,
                 GridDlgIds::humidityRatioGridColorBox, GridDlgIds::enthalpyGridColorBox});

    addIsolineRow(IsolinesDlgIds::isotherms);
    addIsolineRow(IsolinesDlgIds::isohumes);
    addIsolineRow(IsolinesDlgIds::isochores);
    addControls({IsolinesDlgIds::densityBox});

    addControlArray(MoistureAxisDlgIds::fieldEdits);
    addControls({MoistureAxisDlgIds::colorBox});
    addControlArray(EnthalpyAxisDlgIds::fieldEdits);
    addControls({EnthalpyAxisDlgIds::colorBox});

    addControls({CursorDlgIds::colorBox});
    addControlArray(CursorDlgIds::isolineBoxes);

    addControls({LayerEditDlgIds::nameEdit, LayerEditDlgIds::visibleBox, LayerEditDlgIds::colorBox,
                 LayerEditDlgIds::activateBox});
    addControls({LayersDlgIds::list, LayersDlgIds::newButton, LayersDlgIds::editButton,
                 LayersDlgIds::activateButton, LayersDlgIds::activeLabel,
                 LayersDlgIds::deleteButton, LayersDlgIds::showOnlyActiveBox});
    addControls({InfoDlgIds::name, InfoDlgIds::pointCount, InfoDlgIds::processCount,
                 InfoDlgIds::heatTotal, InfoDlgIds::coolTotal});

    addControls({AirPointDlgIds::nameEdit, AirPointDlgIds::relativeHumidityButton,
                 AirPointDlgIds::humidityRatioButton, AirPointDlgIds::temperatureEdit,
                 AirPointDlgIds::relativeHumidityEdit, AirPointDlgIds::humidityRatioEdit,
                 AirPointDlgIds::activeLayer, AirPointDlgIds::showButton,
                 AirPointDlgIds::isolinesBox});
    addControlArray(AirPointDlgIds::fluxButtons);
    addControlArray(AirPointDlgIds::fluxEdits);
    addControls({AirPointEditDlgIds::nameEdit, AirPointEditDlgIds::colorBox,
                 AirPointEditDlgIds::relativeHumidityButton,
                 AirPointEditDlgIds::humidityRatioButton, AirPointEditDlgIds::temperatureEdit,
                 AirPointEditDlgIds::relativeHumidityEdit, AirPointEditDlgIds::humidityRatioEdit});
    addControlArray(AirPointEditDlgIds::fluxButtons);
    addControlArray(AirPointEditDlgIds::fluxEdits);

    // The polytropic process's name edit has no popup.
    addControls({HeatingDlgIds::nameEdit});
    addControls({CoolingDlgIds::nameEdit, CoolingDlgIds::bypassSlider, CoolingDlgIds::bypassLabel});
    addControls({SprayingDlgIds::nameEdit, SprayingDlgIds::efficiencyLabel,
                 SprayingDlgIds::efficiencySlider, SprayingDlgIds::adiabaticBox});
    addControls({MoisteningDlgIds::nameEdit, MoisteningDlgIds::steamEnthalpyEdit,
                 MoisteningDlgIds::steamTemperatureEdit, MoisteningDlgIds::steamPressureEdit});
    addControls({MixingDlgIds::nameEdit, MixingDlgIds::factorLabel, MixingDlgIds::removeFogBox,
                 MixingDlgIds::factorSlider, MixingDlgIds::fogFreeNameEdit,
                 MixingDlgIds::fogFreeNameLabel, MixingDlgIds::calculateButton,
                 MixingDlgIds::setFactorButton});
    addControls({RoomProcessDlgIds::nameEdit, RoomProcessDlgIds::heatGainsEdit,
                 RoomProcessDlgIds::moistureGainsEdit, RoomProcessDlgIds::totalHeatGainsEdit,
                 RoomProcessDlgIds::roomTemperatureEdit, RoomProcessDlgIds::roomHumidityEdit,
                 RoomProcessDlgIds::inletTemperatureEdit, RoomProcessDlgIds::inletHumidityEdit,
                 RoomProcessDlgIds::volumeFluxEdit, RoomProcessDlgIds::wetAirFluxEdit,
                 RoomProcessDlgIds::dryAirFluxEdit, RoomProcessDlgIds::directionEdit,
                 RoomProcessDlgIds::inletHumidityRatioEdit});

    add(OptionsTabDlgIds::defaultButton, commandBase);
    // The terminator (0, 0) is the one pair left as it was made.
    if (next != table.size() - 1)
        throw "the help-id table must hold 167 pairs";
    return table;
}

} // namespace

constinit const std::array<HelpIdPair, 168> helpIdTable = BuildHelpIdTable();

std::uint32_t GetContextHelpId(std::uint32_t id) {
    for (const HelpIdPair& pair : helpIdTable) {
        if (pair.id == 0 && pair.helpContextId == 0)
            return 0;
        if (pair.id == id)
            return pair.helpContextId;
    }
    return 0;
}
