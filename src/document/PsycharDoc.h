#pragma once

#include "archive/ExtensionBlock.h"
#include "chart/ChartLogo.h"
#include "chart/ChartSettings.h"
#include "chart/IsolineSet.h"
#include "chart/LabelBox.h"
#include "chart/PointLabelPlaces.h"
#include "document/ChangeNotifier.h"
#include "document/DocumentAttachment.h"
#include "document/IsohumePressures.h"
#include "document/Layer.h"
#include "document/WeatherData.h"
#include "document/ZonePlace.h"
#include "thermo/DisplayUnits.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CAirPoint;
class CAirProcess;
class CAxis;
class CAxisCrdSys;
class CBackground;
class CChartArea;
class CDocumentView;
class CGridLines;
class CGrphObj;
class CIsochores;
class CIsohumes;
class CIsotherms;
enum class AttachRefusal;

// One open chart: the settings record, the ordered layers with their objects, the active
// layer, the coordinate system and the logo, with links to the ten system objects that
// draw the empty chart. Every change reaches the document's views as a numbered hint
// (Hints.h).
//
// Edits: every change a user makes goes through one operation of the document (the
// "Edits" block below, AddPoint, DeleteSelected, EraseAll) or of the process creation
// (CompleteProcess, CompleteRoomProcess), so that each later command, and undo, has one
// place to call. The rule of the modified flag is theirs: an operation that changes what
// the file saves marks the document modified; the units toggle and the selection, which
// the file does not hold, do not. New and open leave it unmodified.
//
// The document owns its layers (and through them every object), the coordinate system and
// the logo; all links point into objects owned by the layers and are never deleted
// directly.
class CPsycharDoc : public CChangeNotifier {
public:
    // Takes the window colour from the user-interface services (white without them).
    CPsycharDoc();
    ~CPsycharDoc();
    CPsycharDoc(const CPsycharDoc&) = delete;
    CPsycharDoc& operator=(const CPsycharDoc&) = delete;

    // Builds "__Paper" and "__Chart" with their ten objects and the settings links, and
    // applies the chart style's axis defaults.
    void CreateSystemObjects();
    // After loading: finds the system layers and objects by name, rebuilds the links and
    // sets the active layer by activeLayerName. A link whose name is not found stays none.
    // Returns the active layer or none.
    CLayer* FindSystemObjects();
    // Pushes every settings block into its system object and rebuilds the coordinate
    // system, in the order the objects depend on each other.
    void UpdateChartObjects();
    // Recalc of every object of every user layer, in layer order, then object order, and
    // the outline of every zone traced again.
    void RecomputeObjects();
    // After a pressure change: every heat recovery and fan of the user layers back onto its
    // balance and rise at the new pressure, the processes after them following.
    void RebalancePressureDependentProcesses();
    // Traces the zone's outline in the chart area under the chart's pressure and saturation
    // model; none before the coordinate system is built.
    void TraceZone(Zone& zone) const;
    // Deletes every layer with its objects; the links become none.
    void DeleteLayers();

    // The first layer (system layers included) whose name equals the text exactly.
    CLayer* FindLayer(std::string_view name) const;
    // A new layer appended to the list, or none when the name is taken.
    CLayer* AddLayer(const std::string& name, COLORREF color, bool visible);
    // Makes the named layer visible and active (clearing the previous one's flag); an
    // unknown name changes nothing. The step that building a document uses: it sends no
    // hint and does not mark the document modified (ActivateLayer is the user's edit).
    void SetActiveLayer(std::string_view name);
    // A new point on the active layer at (x in kg/kg, h in kJ/kg) taking the document's
    // point settings drawing the given isolines; none when the active layer already
    // holds an object of that name (or there is no active layer). Marks the document
    // modified; the caller sends HINT_OBJECT_ADDED.
    CAirPoint* AddPoint(double x, double h, const std::string& name, IsolineSet isolines);

    void ToggleSelection(CGrphObj* object);
    // Clears the selected object or zone.
    void ClearSelection();
    CGrphObj* GetSelection() const { return selection; }
    // A zone selected in the points tree or on the chart, in place of any selected object;
    // the views receive HINT_ZONE_SELECTED. Not modified.
    void SelectZone(const ZonePlace& place);
    const std::optional<ZonePlace>& GetSelectedZone() const { return selectedZone; }

    // Whether the chart, the points tree and the process list show the objects of the user
    // layer: when it is visible and, while the document shows only its active layer,
    // active. A system layer is no user layer: false (the chart always draws it; the
    // panes list nothing of it).
    bool ShowsUserLayer(const CLayer& layer) const;
    // System layers always; the user layers ShowsUserLayer names, clipped to the chart
    // area, their point labels laid out first so that none overlaps another; the logo last.
    void DrawLayers(CDC* dc, const PageRect& clip);
    // The weather data (when shown) over the chart layer and under the user layers, with
    // its legend; DrawLayers draws it there.
    void DrawWeatherData(CDC& dc) const;
    // Gives every point of the shown user layers the place of its label on dc, in layer
    // and object order (PointLabelLayout): clear of the other labels and the markers, and
    // where there is room of the process lines. The places are kept, and found again only
    // when a marker, a line or a label differs from the last layout (PointLabelPlaces).
    void LayOutPointLabels(CDC& dc);
    // Appends the name of every user layer, in list order.
    void AddLayerNames(std::vector<std::string>& names) const;
    // Calls function(CLayer&) for every layer in list order.
    template <class Function> void ForEachLayer(Function&& function) const;
    // The background's page rectangle; an empty rectangle without a background.
    PageRect GetPageRect() const;

    // The new-document step: deletes what there is, forgets the path, builds the system
    // objects and "Layer1" (blue, visible, active), not modified.
    void NewDocument();
    // Hears of each process the open step drops, with the reason, before it is deleted.
    using DroppedProcessReport = std::function<void(const CAirProcess&, AttachRefusal)>;
    // The open step after a file has been read: takes its settings record (the saved
    // fields; the rest at their defaults), active layer name and layers, finds the system
    // objects, rebuilds what is missing, pushes the settings and attaches every object of
    // every user layer. A process that cannot be linked to its points (an unknown type, a
    // name that matches no point of its layer, a point that has such a process already, a
    // loop; any process of a system layer) is reported, in stream order, and dropped.
    // Returns the number of processes dropped. Not modified.
    int OpenDocument(const ChartSettings& fileSettings, std::string fileActiveLayerName,
                     CLayerList fileLayers, const DroppedProcessReport& reportDropped = {});

    // Delete: enabled when an object is selected on the active layer.
    bool CanDeleteSelected() const;
    // Whether deleting the selection takes processes with it: a point that starts or ends
    // one. The caller asks the user first.
    bool DeleteSelectedRemovesProcesses() const;
    // Deletes the selected object (a point with its processes) and sends HINT_REBUILD; marks the
    // document modified. Does nothing while disabled.
    void DeleteSelected();
    // Erase All: rebuilds the document with the style's axis defaults (the other settings
    // kept), forgets the path, sends HINT_REBUILD and marks the document modified. The caller
    // asks the user first.
    void EraseAll();
    // Toggle units: per hour and per second; HINT_REBUILD, not marked modified.
    void ToggleUnits();
    // The unit system values are shown and typed in; HINT_REBUILD when it changes, not
    // marked modified: the stored values stay SI.
    void SetDisplayUnits(UnitSystem units);
    // Whether isoline labels that would overlap another are left out: the chart objects
    // are made again and the views redraw (HINT_REBUILD); not saved, so not marked modified.
    void SetLabelThinning(bool thin);

    // --- Edits ---

    // The one way to change the chart settings (the pressure, the chart style, the option
    // pages): takes the changed settings (a copy of settings, edited), pushes them into the
    // chart objects (UpdateChartObjects), recomputes every object of the user layers
    // (RecomputeObjects), marks the document modified and sends the hint to every view but
    // the sender. The settings' links stay the document's own.
    void ApplySettings(const ChartSettings& changed, int hint, CDocumentView* sender = nullptr);
    // The point panel's pressure step: the chart at the pressure (Pa); HINT_REBUILD.
    void SetPressure(double pressure);
    // The Diagram style command: SwitchChartStyle; HINT_CHART_REFIT (refit the views).
    void ToggleChartStyle();
    // The saturation model of every state of the chart: over ice below the triple point
    // when overIce is set, the classic model over water otherwise (ApplySettings, HINT_REBUILD).
    // Every point keeps its x and h (what the file stores) and computes its other values
    // again, and the chart's lines follow; no process is run again, so no point moves.
    void SetSaturationOverIce(bool overIce);
    // Takes the weather data in place of any the document held (shown), or removes it
    // with none; marks the document modified and redraws (HINT_REBUILD).
    void SetWeather(std::optional<WeatherData> data);
    // Shows or hides the weather data on the chart; nothing without weather data.
    void ShowWeather(bool shown);
    // Marks the point as the outdoor air of the unit whose annual energy the report gives
    // (AnnualEnergy.h), or clears the mark with none; marks the document modified.
    void SetOutdoorAir(std::optional<OutdoorAirMark> mark);
    // After the model in the settings was read with the document (its extension record):
    // brings every state to it when they were computed under the other one, neither marked
    // modified nor sent to the views (the reader does that).
    void FollowSaturationModel();
    // The layer box of the tool bar: makes the named user layer visible and active, marks
    // the document modified and sends HINT_ACTIVE_LAYER, then HINT_REBUILD when the layer was
    // not shown (the shown layers change). Returns false and changes nothing for a name that
    // no user layer has.
    bool ActivateLayer(std::string_view name);
    // The New layer command: a user layer with the name, colour and visible flag appended
    // to the list, made active (and so visible) when activate is set; marks the document
    // modified and sends HINT_LAYER_ADDED with the layer, then HINT_REBUILD when it became active
    // (the shown layers may change). None, and nothing changed, for an empty name or one that a
    // layer has already (system layers included).
    CLayer* AddUserLayer(const std::string& name, COLORREF color, bool visible, bool activate);
    // The Edit Layer dialog's OK: renames, recolours and shows or hides the user layer, and
    // activates it when activate is set; the active layer stays visible. Marks the
    // document modified and sends HINT_REBUILD. False, and nothing changed, for a system layer,
    // an empty name, the name of another layer, or values the layer has already.
    bool EditLayer(CLayer& layer, const std::string& name, COLORREF color, bool visible,
                   bool activate);
    // Adds the zone to the user layer with its outline traced; marks the document modified
    // and sends HINT_REBUILD. False, and nothing changed, for a system layer, a zone
    // without a name or one named as another zone of the layer.
    bool AddZone(CLayer& layer, Zone zone);
    // Shows or hides a user layer other than the active one; marks the document modified
    // and sends HINT_REBUILD. False, and nothing changed, for the active layer, a system layer or
    // a layer that is so already.
    bool SetLayerVisible(CLayer& layer, bool visible);
    // Deletes a user layer other than the active one with all its objects (the selection
    // too, when it lay there); marks the document modified and sends HINT_REBUILD. False, and
    // nothing changed, for the active layer, a system layer or a layer of another document.
    bool DeleteLayer(CLayer& layer);
    // Whether the chart, the tree and the list show only the active user layer. The file
    // does not hold it, so the document is not marked modified; HINT_REBUILD when it changed.
    void SetShowOnlyActiveLayer(bool showOnlyActive);
    // A pane (the points tree, the process list) selects on the chart what its entry
    // stands for: the selection is cleared, a graphic object is selected (ToggleSelection,
    // HINT_OBJECT_SELECTED and HINT_DRAW_STATE), and every view but the pane receives
    // HINT_DRAW_STATE with the object. A layer or none only clears the selection; the views ignore
    // HINT_DRAW_STATE with it. Not modified.
    void SelectFromPane(CDocumentView* pane, CSerializable* object);

    // Views, notifications and the modified flag: CChangeNotifier.
    const std::string& GetPathName() const { return pathName; }
    void SetPathName(std::string path) { pathName = std::move(path); }
    const std::string& GetTitle() const { return title; }
    void SetTitle(std::string text) { title = std::move(text); }

    // The user interface's attachment (its undo history); none until it sets one.
    CDocumentAttachment* GetAttachment() const { return attachment.get(); }
    void SetAttachment(std::unique_ptr<CDocumentAttachment> value) {
        attachment = std::move(value);
    }

    const CLayerList& GetLayers() const { return layers; }
    CLayer* GetActiveLayer() const { return activeLayer; }
    const std::string& GetActiveLayerName() const { return activeLayerName; }
    CAxisCrdSys* GetCoordSystem() const { return coordSystem.get(); }
    CLayer* GetPaperLayer() const { return paperLayer; }
    CLayer* GetChartLayer() const { return chartLayer; }
    CBackground* GetBackground() const { return background; }
    CChartArea* GetChartArea() const { return chartArea; }
    CAxis* GetHorzAxis() const { return horzAxis; }
    CAxis* GetVertAxis() const { return vertAxis; }
    CGridLines* GetHorzGrid() const { return horzGrid; }
    CGridLines* GetVertGrid() const { return vertGrid; }
    CIsotherms* GetIsotherms() const { return isotherms; }
    CAirPoint* GetDiagramPoint() const { return diagramPoint; }
    const CChartLogo& GetLogo() const { return logo; }

    // All chart settings; the option pages write them and then call UpdateChartObjects.
    ChartSettings settings;
    // Fluxes per second (kg/s, m3/s) instead of per hour (kg/h, m3/h). Not saved.
    bool perSecondUnits = false;
    // The units the values are shown and typed in. Not saved: the document holds SI.
    UnitSystem displayUnits = UnitSystem::SI;
    // The saturation pressures along the points' isohumes, made as points draw them.
    IsohumePressures isohumePressures;
    // The point labels' places of the last drawing.
    PointLabelPlaces labelPlaces;
    // The whole report, built by BuildReport.
    std::vector<std::string> reportLines;
    // kW, sums over the processes of the layer being reported.
    double heatTotal = 0.0;
    double coolTotal = 0.0;
    // kW, sums of the loads of the room processes of the layer being reported, and whether
    // it has any (only then does the report show them).
    bool roomLoadsReported = false;
    double roomSensibleTotal = 0.0;
    double roomLatentTotal = 0.0;
    // kW, sums of the recovered heat and of the fans' power of the layer being reported;
    // none while it has no heat recovery or no fan (the report then shows no line of it).
    std::optional<double> recoveredHeatTotal;
    std::optional<double> fanPowerTotal;
    // Records of the extension block whose kinds this program does not know, as the file
    // held them: written back verbatim after the records it makes itself. A new document
    // has none.
    std::vector<ExtensionRecord> keptExtensionRecords;
    // The hourly weather the chart shows (an extension record) and whether it is shown;
    // a new document has none. SetWeather and ShowWeather are the edits of them.
    std::optional<WeatherData> weather;
    bool weatherShown = true;
    // The point marked as outdoor air (an extension record); SetOutdoorAir is its edit.
    std::optional<OutdoorAirMark> outdoorAir;

private:
    void LinkSettings();
    // After a layer change: a selected zone whose layer is gone or no longer shown is no
    // selection (HINT_ZONE_SELECTED), so that no command reaches a zone no one sees.
    void DropUnshownZoneSelection();
    // Places the names of the zones of the shown user layers clear of the markers of the
    // points given and of their labels (their origins and text extents), of the isoline
    // labels and of each other (ZoneNameLayout), in layer and zone order. Their boxes are made
    // only where a zone has a name to place.
    void LayOutZoneNames(CDC& dc, const std::vector<CAirPoint*>& markers,
                         const std::vector<PagePoint>& labelOrigins,
                         const std::vector<PageSize>& labelTexts);
    // The zones of the user layer beneath its objects, inside its clip rectangle.
    void DrawZones(CDC& dc, const CLayer& layer) const;
    // Makes the isolines that the points of the shown layers make at their first draw, on
    // several threads where many wait (a document just opened): the first point makes the
    // table of isohume pressures, which the others then only read.
    void MakeWaitingIsolines() const;
    // Creates missing system layers and objects in their places, and a "Layer1" when there
    // is no user layer; picks the first user layer when the active one is unknown.
    void RepairSystemObjects();
    void ClearLinks();
    bool HasSystemObjects() const;
    // Unlinks the process from its points and deletes it from its layer.
    void RemoveProcess(CAirProcess* process);

    CLayerList layers;
    std::unique_ptr<CAxisCrdSys> coordSystem;
    CLayer* paperLayer = nullptr;
    CLayer* chartLayer = nullptr;
    CBackground* background = nullptr;
    CChartArea* chartArea = nullptr;
    CAxis* horzAxis = nullptr;
    CAxis* vertAxis = nullptr;
    CGridLines* horzGrid = nullptr;
    CGridLines* vertGrid = nullptr;
    CIsotherms* isotherms = nullptr;
    CIsohumes* isohumes = nullptr;
    CIsochores* isochores = nullptr;
    CAirPoint* diagramPoint = nullptr;
    CLayer* activeLayer = nullptr;
    CGrphObj* selection = nullptr;
    std::optional<ZonePlace> selectedZone;
    CChartLogo logo;
    std::string activeLayerName;

    std::string pathName;
    std::string title;
    std::unique_ptr<CDocumentAttachment> attachment;
};

template <class Function> void CPsycharDoc::ForEachLayer(Function&& function) const {
    for (const auto& layer : layers)
        function(*layer);
}
