#pragma once

#include "chart/ChartState.h"
#include "chart/GrphObj.h"
#include "document/AttachRefusal.h"
#include "document/FanInputs.h"
#include "document/HeatRecoveryInputs.h"
#include "document/ProcessType.h"
#include "document/RoomInputs.h"
#include "thermo/Air.h"
#include "thermo/DisplayUnits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAirPoint;
class CPsycharDoc;

// One air-handling process on the chart: a change of state from an inlet air point to an
// outlet air point, or for a mixing from two inlets to the mixing point. It is drawn as a
// thick line between its points, supplies a row of the process list and a block of the
// report, and is saved with its layer. Its name is the type name in the interface language
// of the moment it was created; it is saved and never translated again.
//
// Links: the layer owns points and processes alike, so the three point references are
// non-owning. While the process is in a layer all three are set, startPoint->outProcess,
// secondPoint->outProcess and endPoint->inProcess refer to it, and for every type but a
// mixing secondPoint is startPoint.
//
// Persistent body (schema 1), after the graphic object's (name = type name, colour,
// visible): type, the names of the start, second and end point, parameter1, parameter2,
// option. Reading fills the loaded fields only; AttachToLayer resolves them, because the
// points may be read after the process.
//
// Units: x in kg/kg, h in kJ/kg of dry air, t in °C, dry-air mass flux in kg/s, power in kW,
// page coordinates in tenths of a millimetre.
class CAirProcess : public CGrphObj {
public:
    // Meaning of the parameters by type:
    //   Heating        p1 temperature rise of the drag, p2 rise after the end moved [K]
    //   Cooling        p1 by-pass factor BF (bypassFactorRule), p2 cooler surface temp. [°C]
    //   Spraying       p1 chamber efficiency Eo (sprayEfficiencyRule), p2 water temp. [°C]
    //   SteamInjection p1 steam enthalpy h'' = direction dh/dx [kJ/kg], p2 x_end - x_start
    //   Mixing         p1 share of the first inlet in the outlet's dry-air flux (0 .. 1);
    //                  -1 while creating: take it from the inlets' fluxes
    //   FogRemoving    p1 the mix factor after its end moved
    //   Polytropic     p1 direction dh/dx [kJ/kg], p2 t_end - t_start [K]
    // option: Spraying adiabatic; Mixing remove the fog from the mix chamber.

    // A process about to be read from a file: no type (0) and no name until it is loaded.
    CAirProcess() = default;
    // A new process of the type with the option; its name is the type name of the string
    // table in the current interface language. References null, parameters 0, texts empty.
    explicit CAirProcess(ProcessType processType, int processOption = 0);
    // Leaves a heat recovery it belongs to, so that its partner holds no dangling link.
    ~CAirProcess() override;

    const char* GetClassName() const override { return "CAirProcess"; }
    int GetSchema() const override { return 1; }
    static bool AcceptsSchema(int schema) { return schema == 1; }
    void Store(ArchiveWriter& archive) const override;
    void Load(ArchiveReader& archive, int schema) override;

    // The type name of the string table in the current language ("Spraying - adiabatic"
    // for an adiabatic spraying); empty for a number that is no type.
    static std::string TypeName(ProcessType processType, int processOption);
    // Image of a process list row by the colour of the process's layer: 1 to 15 for the
    // colours of the colour table from dark red to white, 0 for any other colour.
    static int ListImage(COLORREF layerColorValue);

    ProcessType GetType() const { return type; }
    double GetParameter1() const { return parameter1; }
    double GetParameter2() const { return parameter2; }
    int GetOption() const { return option; }
    void SetParameter1(double value) { parameter1 = value; }
    void SetParameter2(double value) { parameter2 = value; }
    void SetOption(int value) { option = value; }
    // The stored parameters and option by what they mean for the process's kind (the table
    // above); each is read for its kinds only.
    double GetBypassFactor() const { return parameter1; }             // Cooling
    double GetCoolerSurfaceTemperature() const { return parameter2; } // Cooling, °C
    double GetChamberEfficiency() const { return parameter1; }        // Spraying
    double GetWaterTemperature() const { return parameter2; }         // Spraying, °C
    bool IsAdiabatic() const { return option != 0; }                  // Spraying
    double GetSteamEnthalpy() const { return parameter1; } // SteamInjection: dh/dx, kJ/kg
    double GetMixFactor() const { return parameter1; }     // Mixing, FogRemoving
    bool RemovesFog() const { return option != 0; }        // Mixing
    double GetDirection() const { return parameter1; }     // Polytropic: dh/dx, kJ/kg
    // A room process (a polytropic process made by the room dialog): the room state, loads
    // and supply temperature it was made for; none for every other process. The classic
    // stream does not hold them: the extension block does.
    const RoomInputs* GetRoomInputs() const { return roomInputs.get(); }
    // Whether this is a room process: a polytropic process with room inputs. Its list row
    // and report block name it "Room process" and its note shows the loads; its power is
    // the room's load, not plant demand.
    bool IsRoomProcess() const { return roomInputs != nullptr && type == ProcessType::Polytropic; }
    // Whether its supply air (the start's state and flux) meets the recorded loads at the
    // room point's state (RoomLoads.h); false for any other process.
    bool MeetsItsRoomLoads() const;
    void SetRoomInputs(const RoomInputs* inputs) {
        roomInputs = inputs ? std::make_unique<RoomInputs>(*inputs) : nullptr;
    }
    // A fan (a heating made by the fan tool): its power and heat share, from which the
    // temperature rise follows at the flux; none for every other process. Held by the
    // extension block, as the room inputs are.
    const FanInputs* GetFanInputs() const { return fanInputs.get(); }
    void SetFanInputs(const FanInputs* inputs) {
        fanInputs = inputs ? std::make_unique<FanInputs>(*inputs) : nullptr;
    }
    // A heat recovery is two polytropic processes: the supply side O -> S holds the inputs,
    // both sides refer to each other (non-owning). The extension block holds the pair.
    // The inputs on the supply side; none on the exhaust side and on every other process.
    const HeatRecoveryInputs* GetHeatRecovery() const { return heatRecovery.get(); }
    // The other side of the heat recovery this process is a side of, or none.
    CAirProcess* GetRecoveryPartner() const { return recoveryPartner; }
    bool IsHeatRecoverySupply() const { return heatRecovery != nullptr; }
    bool IsHeatRecoveryExhaust() const { return recoveryPartner != nullptr && !heatRecovery; }
    // Makes this process the supply side and the exhaust process the other side, leaving any
    // pair either belonged to.
    void JoinHeatRecovery(CAirProcess& exhaust, const HeatRecoveryInputs& inputs);
    // The supply side takes new efficiencies (kind and values).
    void SetHeatRecoveryInputs(const HeatRecoveryInputs& inputs);
    // Both sides become plain polytropic processes.
    void LeaveHeatRecovery();
    // Mixing only, while creating: the name of the fog-free point; never saved.
    const std::string& GetFogFreeName() const { return fogFreeName; }
    void SetFogFreeName(std::string value) { fogFreeName = std::move(value); }

    CAirPoint* GetStartPoint() const { return startPoint; }
    CAirPoint* GetSecondPoint() const { return secondPoint; }
    CAirPoint* GetEndPoint() const { return endPoint; }
    // What a file held before AttachToLayer resolved it: the type number and the point
    // names (the reader names them when it drops a process that could not be linked).
    std::int32_t GetLoadedType() const { return loadedType; }
    const std::string& GetLoadedStartName() const { return loadedStartName; }
    const std::string& GetLoadedSecondName() const { return loadedSecondName; }
    const std::string& GetLoadedEndName() const { return loadedEndName; }
    // Stores the start point and starts the rubber band at its page position.
    void SetStartPoint(CAirPoint* point);
    // Whether all three references are set and the points' links refer to this process.
    bool IsLinked() const;
    // Whether the start, second and end points are all set.
    bool HasPoints() const;
    // Clears the links of the points to this process (outProcess of both inlets,
    // inProcess of the end) and leaves a heat recovery. A link that refers to another
    // process is left alone.
    void Unlink();

    // The state under the pointer and the page position of the end while the end is
    // dragged; a default state and (0, 0) before the first drag.
    const CAir& GetTrackState() const { return DragOrNone().trackState; }
    PagePoint GetEndPosition() const { return DragOrNone().endPosition; }

    // Dry-air mass flux times the enthalpy rise from start to end, kW: positive a heat
    // demand, negative a cooling demand. 0 for a mixing (the chamber exchanges no heat)
    // and while a reference is missing.
    double GetPower() const;
    // The water the air takes up (positive) or gives off, kg/s: the end's dry-air flux times
    // the rise of x. 0 for a mixing and while a reference is missing.
    double GetMoistureFlux() const;
    // The sensible part of the power, kW: the dry-air flux times the specific heat of the
    // moist air (cpa + cpv x at the mean humidity ratio of start and end, kJ/(kg K)) times
    // the temperature rise. 0 where GetPower is 0 by rule (a mixing, a missing reference).
    double GetSensiblePower() const;
    // The latent part, kW: the rest of the power, what the change of moisture carries.
    double GetLatentPower() const;
    // Sensible over total power. Not a number where the total is under 1 % of the larger
    // part (a mixing, an adiabatic spraying: sensible heat traded for latent), where the
    // ratio says nothing.
    double GetSensibleHeatRatio() const;
    // The power that counts as heat or cooling demand, kW: GetPower, but 0 for a fan, whose
    // power is the fan's, and for both sides of a heat recovery, whose power is recovered
    // heat; both are listed apart.
    double GetDemandPower() const;

    // Rebuilds every display text from the current point states; fluxes per hour or, with
    // perSecondUnits, per second, values in the unit system. Without the three references
    // the texts stay as they are.
    void BuildTexts(bool perSecondUnits, UnitSystem units = UnitSystem::SI);
    const std::string& GetLayerText() const { return TextsOrNone().layerText; }
    const std::string& GetNameText() const { return TextsOrNone().nameText; }
    const std::string& GetTypeText() const { return TextsOrNone().typeText; }
    const std::string& GetPowerText() const { return TextsOrNone().powerText; }
    const std::string& GetMoistureFluxText() const { return TextsOrNone().moistureFluxText; }
    const std::string& GetInitialFluxText() const { return TextsOrNone().initialFluxText; }
    const std::string& GetFinalFluxText() const { return TextsOrNone().finalFluxText; }
    const std::string& GetTempDifferenceText() const { return TextsOrNone().tempDifferenceText; }
    const std::string& GetNotesText() const { return TextsOrNone().notesText; }
    const std::string& GetSensiblePowerText() const { return TextsOrNone().sensiblePowerText; }
    const std::string& GetLatentPowerText() const { return TextsOrNone().latentPowerText; }
    const std::string& GetSensibleHeatRatioText() const {
        return TextsOrNone().sensibleHeatRatioText;
    }

    // The nine report lines of the texts as built last, labels in the current language.
    std::vector<std::string> ReportLines() const;
    // The rubber band from the start point to trackLine: pen 0 solid, 10 wide, in the
    // object's colour, not-XOR so that drawing it twice erases it.
    void DrawTrackLine(CDC* dc);

    // The document of the process's layer, or the active chart document while the layer
    // belongs to none.
    CPsycharDoc* GetDocument() const;

    // Takes the layer, copies the loaded type, option and parameters, finds the three
    // loaded point names among the layer's objects and writes the links. Nothing is linked
    // (IsLinked() stays false, so the open step drops the process) when the loaded type is
    // no type, a name matches no air point of the layer, a point already has another
    // process in that place, or the links would close a loop. For every type but a mixing
    // the second inlet is the start point.
    void AttachToLayer(CObjectLayer* owner) override;
    // Finds the first air point of the process's layer with a name, or none.
    using PointFinder = std::function<CAirPoint*(const std::string&)>;
    // AttachToLayer with the points found by the finder, which must answer as a scan of
    // the owner's objects would: the open step finds them through one index per layer.
    // Returns why nothing was linked, in the order the rules are tried (type, names,
    // points taken, loop), or nothing when the process is linked.
    std::optional<AttachRefusal> AttachToLayer(CObjectLayer* owner, const PointFinder& findPoint);
    // A linked process takes the colour, visible flag, option and parameters that a stream
    // held for the same process (read, not yet attached, of the same type and points).
    // Returns whether anything changed.
    bool TakeStoredValues(const CAirProcess& read);
    // Rebuilds the texts with the units; the nine report lines and the power.
    ReportPart MakeReportPart(bool perSecondUnits) override;
    // Whether the page point lies on the process line (1) or not (0).
    int HitTest(PagePoint point) override;
    // Lines from both inlets to the end with a solid pen 5 wide in the layer's colour
    // (normal state) or the colour of the draw state. Nothing without the three points or
    // while hidden; returns 0 then. The supply side of a heat recovery adds a dashed line one
    // pixel wide from its end to the extract inlet.
    int Draw(CDC* dc, const PageRect& update) override;

    // --- Calculations, defined in the calculation sources of this folder. ---

    // While the end of a new process is dragged: computes the end state constrained by the
    // type for the pointer (page units), erases the rubber band at trackLine, draws it to
    // the new end (the pointer itself for a mixing, the end position otherwise) and stores
    // it in trackLine; stores and returns endPosition, the page position of the end state.
    PagePoint TrackEnd(CDC* dc, PagePoint pointer);
    // As a drag released over the chart state (x in kg/kg, h in kJ/kg) without its page
    // rounding: the end takes the constrained state exactly, and the completion places the
    // end point there (GetExactEnd); endPosition is that state's page position. Draws
    // nothing. The next TrackEnd returns to the page positions of a drag.
    void TrackEndAt(ChartState pointer);
    // The end state TrackEndAt left, or none after TrackEnd.
    std::optional<ChartState> GetExactEnd() const { return DragOrNone().exactEnd; }
    // The end state the type allows for the state under the pointer, from the start point
    // and the parameters; the start's state without a start point.
    ChartState ConstrainedEnd(const CAir& pointer) const;
    // Mixing, on release over the second inlet: stores secondPoint; when parameter1 is -1
    // moves endPosition to the mixing state of the inlets' dry-air fluxes.
    void SetSecondPoint(CAirPoint* point);
    // Stores the end point, sets the dry-air fluxes (secondPoint = startPoint and the end
    // takes the start's flux, or the mixing rules), writes the links with WriteLinks and
    // notifies the views of each of the three points (HINT_POINT_UPDATED). A set mix factor
    // overwrites the second inlet's flux; the processes upstream of it take the new flux
    // backward, so that every process of the chain keeps its inlet and outlet fluxes equal.
    void AttachEndPoint(CAirPoint* point);
    // The start moved: recomputes the end state from the start (and second inlet) and the
    // parameters, then lets the end update its own outgoing process.
    void UpdateEnd();
    // The end moved: adapts the parameters, the end or the start by the type, reshapes the
    // process upstream, then carries on with the start's incoming process.
    void UpdateFromEnd();
    // The start's flux changed: sets the end's (and for a mixing the second inlet's) flux
    // and carries on forward from the end and backward from the second inlet.
    void PropagateFluxForward();
    // The end's flux changed: sets the inlets' fluxes and carries on backward.
    void PropagateFluxBackward();
    // Mixing: the second inlet's flux changed: sets the end's and the start's flux and
    // carries on forward from the end and backward from the start.
    void PropagateFluxFromSecond();

private:
    // The state of a drag of the end.
    struct Drag {
        PagePoint trackLine;                // where the rubber band ends now
        PagePoint endPosition;              // page position of the tracked end state
        CAir trackState;                    // the state under the pointer
        std::optional<ChartState> exactEnd; // set by TrackEndAt only
    };
    // The display texts, as BuildTexts made them last.
    struct Texts {
        std::string layerText;
        std::string nameText;
        std::string typeText;
        std::string powerText;
        std::string moistureFluxText;
        std::string initialFluxText;
        std::string finalFluxText;
        std::string tempDifferenceText;
        std::string notesText;
        std::string sensiblePowerText;
        std::string latentPowerText;
        std::string sensibleHeatRatioText;
    };
    Drag& DragState();
    const Drag& DragOrNone() const;
    const Texts& TextsOrNone() const;
    // The string id of the report's power label.
    int PowerLabel() const;

    // Points startPoint->outProcess, secondPoint->outProcess and endPoint->inProcess at
    // this process. Needs the three references.
    void WriteLinks();

    CAirPoint* startPoint = nullptr;
    CAirPoint* secondPoint = nullptr;
    CAirPoint* endPoint = nullptr;
    double parameter1 = 0.0;
    double parameter2 = 0.0;
    int option = 0;
    std::string fogFreeName;
    std::unique_ptr<RoomInputs> roomInputs; // held apart: few processes have them
    std::unique_ptr<FanInputs> fanInputs;
    std::unique_ptr<HeatRecoveryInputs> heatRecovery; // the supply side's only
    CAirProcess* recoveryPartner = nullptr;
    ProcessType type{}; // 0 until a type is given or loaded
    // Made when the end is first dragged, and by the first BuildTexts: most processes of a
    // big document are never dragged, and a text command needs the texts of few.
    std::unique_ptr<Drag> drag;
    std::unique_ptr<Texts> texts;
    std::int32_t loadedType = 0;
    std::string loadedStartName;
    std::string loadedSecondName;
    std::string loadedEndName;
    double loadedParameter1 = 0.0;
    double loadedParameter2 = 0.0;
    std::int32_t loadedOption = 0;
};
