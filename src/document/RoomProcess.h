#pragma once

#include "document/ProcessCompletion.h"
#include "document/ProcessStates.h"
#include "document/RoomInputs.h"
#include "thermo/Air.h"

#include <cstdint>
#include <string>

class CAirPoint;
class CPsycharDoc;

// The outputs as the dialog's edits show them, with the decimal separator of the
// interface language.
struct RoomOutputTexts {
    std::string totalHeatGains;    // "%.1lf", W
    std::string direction;         // "%12.6lg", kJ/kg; "n/a" without moisture gains
    std::string inletHumidity;     // "%.1lf", %
    std::string inletX;            // "%.4lf", kg/kg
    std::string dryAirFlux;        // "%.4lf", kg/s
    std::string wetAirFlux;        // "%.4lf", kg/s
    std::string volumeFlux;        // "%.1lf", m3/h
    std::string sensibleHeatRatio; // "%.2lf"; "n/a" without total heat gains
};

// What the room process hands to the chart view: the room point's name and state, and the
// inlet state and dry-air flux that the clicked inlet point takes, all as computed (not as
// the dialog rounds them for show), so that the room gets the loads that were typed.
struct RoomProcessRequest {
    std::string roomPointName;
    ChartState roomState;
    ChartState inletState;
    double inletFlux = 0.0; // kg/s of dry air
    // What the room process was computed from; the process keeps it (GetRoomInputs).
    RoomInputs inputs;
};

// Which supply air, and how much of it, keeps a room at the wanted state against its
// sensible heat and moisture gains: the direction of the room process, the inlet state
// where that line crosses the isotherm of the supply temperature, and the air fluxes.
// Holds the room process dialog's inputs and outputs; every change of the inputs computes
// the outputs again. The calculator computes at the document's pressure with the default
// ranges (x from 0 to 2.0 kg/kg), in the document's saturation model.
class CRoomProcess {
public:
    explicit CRoomProcess(double pressure, bool saturationOverIce = false);

    // The name of the room point (the dialog proposes "P%d" of pointCounter + 1).
    void SetName(std::string text) { name = std::move(text); }
    const std::string& GetName() const { return name; }

    void SetInputs(const RoomInputs& values);
    const RoomInputs& GetInputs() const { return inputs; }

    // Total heat gains Q + r0 W / 3600, W; shown even when no inlet can be computed.
    double GetTotalHeatGains() const { return totalHeatGains; }
    // Direction dh/dx of the room process, kJ/kg; the largest double (a vertical line)
    // without moisture gains.
    double GetDirection() const { return direction; }
    // The room's sensible heat ratio: sensible heat gains Q over the total heat gains; not
    // a number without total heat gains.
    double GetSensibleHeatRatio() const;
    // The room state; (0, 0) when the inputs are out of range.
    ChartState GetRoomState() const { return roomState; }
    // The inlet state, unrounded; (0, 0) while not valid.
    ChartState GetInletState() const { return inletState; }
    double GetInletHumidity() const { return inletHumidity; } // %
    double GetDryAirFlux() const { return dryAirFlux; }       // kg/s
    double GetWetAirFlux() const { return wetAirFlux; }       // kg/s
    double GetVolumeFlux() const { return volumeFlux; }       // m3/h
    // Whether the inlet state and the fluxes could be computed.
    bool IsValid() const { return valid; }

    const RoomOutputTexts& GetTexts() const { return texts; }
    // The hand-over of OK, from the outputs as last computed.
    RoomProcessRequest GetRequest() const;

private:
    void Compute();
    // The inlet on the isotherm of the supply temperature that the room's direction allows,
    // or (0, 0).
    ChartState ChooseInlet() const;
    void ComputeInletOutputs();
    void FormatTexts();

    CAir air;
    std::string name;
    RoomInputs inputs;
    double totalHeatGains = 0.0;
    double direction = 0.0;
    ChartState roomState;
    ChartState inletState;
    double inletHumidity = 0.0;
    double dryAirFlux = 0.0;
    double wetAirFlux = 0.0;
    double volumeFlux = 0.0;
    bool valid = false;
    RoomOutputTexts texts;
};

// Completes a room process on the inlet point the user clicked. A point that already starts
// a process changes nothing (error PointAlreadyStarts); a room point name already on the active
// layer changes nothing (NameTaken). Otherwise the inlet takes the request's dry-air flux and inlet
// state and propagates as a point moved by the user (UpdateLinked) and as one whose flux the user
// set; the room point is added to the active layer at the room state with the isoline
// flags; a polytropic process from the inlet to it (the room point takes the inlet's flux)
// gets its direction and temperature difference, keeps the request's inputs (so that it
// is a room process) and is added to the active layer. HINT_OBJECT_ADDED with the process
// and HINT_REBUILD are sent and the document is marked modified.
// Where the chain the inlet ends does not leave it at the supply state (x within 1e-6
// kg/kg, h within 0.01 kJ/kg: a cooling pulls its end onto its by-pass line, a heating
// keeps it), the room would not get its loads: every state, flux and parameter goes back
// to what it was and the error is SupplyStateNotKept.
// Whether the chain leaves the inlet at the supply state: x within 1e-6 kg/kg, h within
// 0.01 kJ/kg, the digits the dialog and the process list show.
bool KeepsSupplyState(const CAirPoint& inlet, ChartState supply);

CompletedProcess CompleteRoomProcess(CPsycharDoc& document, CAirPoint& inlet,
                                     const RoomProcessRequest& request, IsolineSet isolines);
