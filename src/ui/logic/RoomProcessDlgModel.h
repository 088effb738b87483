#pragma once

#include "document/RoomProcess.h"
#include "thermo/DisplayUnits.h"
#include "ui/logic/DialogControlIds.h"
#include "ui/logic/ProcessDlgRules.h"

#include <array>
#include <optional>
#include <string>

class CLayer;

// The rules of the Room process dialog: the room point's name, the five inputs
// (the room's relative humidity and temperature, its sensible heat gains and moisture
// gains, the supply temperature), and the outputs CRoomProcess computes from them each
// time an input changes. Inputs open at 0; a text that is no number counts as 0 in the
// computation.
//
// Inputs and outputs are shown in the document's units: in inch-pound the temperatures in
// °F, the heat gains in Btu/h, the moisture gains and the mass fluxes in lb/h, the
// direction in Btu/lb, x in gr/lb and the volume flux in cfm; in SI with g/kg x in g/kg.
// An input the dialog reopened with and the user left keeps its exact value.
class RoomProcessDlgModel {
public:
    static constexpr int nameControl = RoomProcessDlgIds::nameEdit;

    enum Input { RoomHumidity, RoomTemperature, HeatGains, InletTemperature, WetGains };
    static constexpr int inputCount = 5;
    // The outputs' read-only edits, in the order of RoomOutputTexts.
    enum Output {
        TotalHeatGains,
        Direction,
        InletHumidity,
        InletX,
        DryAirFlux,
        WetAirFlux,
        VolumeFlux,
        SensibleHeatRatio
    };
    static constexpr int outputCount = 8;

    // pressure: the document's, Pa.
    RoomProcessDlgModel(double pressure, std::string proposedName, bool saturationOverIce = false,
                        UnitSystem units = UnitSystem::SI);

    std::string name;

    // The dialog reopened on a room process: the inputs it was made for (as "%g" texts)
    // and the name of its room point, which OK accepts as it stands.
    void EditExisting(const RoomInputs& inputs, std::string roomPointName);

    void SetInputText(Input input, const std::string& text);
    const std::string& GetInputText(Input input) const { return inputTexts[input]; }
    const std::string& GetOutputText(Output output) const;
    // The unit texts of an input and an output ("%" for the humidities, empty for the
    // sensible heat ratio).
    const char* UnitText(Input input) const;
    const char* UnitText(Output output) const;
    static int ControlOf(Input input);
    // The control id of an output; 0 for the sensible heat ratio, which the help-id table
    // does not know.
    static int ControlOf(Output output);
    const CRoomProcess& GetComputation() const { return room; }

    // OK, in this order: the room humidity within 0 to 100 %, the room temperature within
    // -50 to 800 °C, the heat gains a number, the supply temperature within -50 to 800 °C,
    // the moisture gains a number; then the name free on the active layer (or the edited
    // room point's own); then a supply
    // state the computation found ("Wrong parameters set for inlet air flux calculation.",
    // focus on the supply temperature).
    std::optional<ProcessDlgRefusal> CheckOk(const CLayer* activeLayer) const;
    // The room point's name and state, the inlet state and the dry-air flux.
    RoomProcessRequest Result() const;

private:
    void Compute();
    // The value of an input's text in the room's units (W, g/h, °C, %); 0 for no number.
    double InputValue(Input input) const;
    std::string ShownInput(Input input, double value) const;
    // The outputs as texts in units other than SI.
    void FormatShownOutputs();

    CRoomProcess room;
    std::array<std::string, inputCount> inputTexts;
    // The room point's own name when the dialog edits a room process; empty otherwise.
    std::string editedName;
    UnitSystem units;
    // The inputs the dialog reopened with, and their texts.
    std::optional<RoomInputs> openedInputs;
    std::array<std::string, inputCount> openedTexts;
    std::array<std::string, outputCount> shownOutputs;
};
