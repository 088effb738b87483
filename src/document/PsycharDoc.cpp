#include "document/PsycharDoc.h"

#include "base/ParallelFor.h"
#include "chart/Axis.h"
#include "chart/AxisCrdSys.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isohumes.h"
#include "chart/Isotherms.h"
#include "chart/PageGrid.h"
#include "chart/PointLabelLayout.h"
#include "chart/ZoneNameLayout.h"
#include "document/ActiveDocument.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/DocumentView.h"
#include "document/Hints.h"
#include "document/PointNameIndex.h"
#include "document/WeatherPlot.h"
#include "document/WindowColor.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* paperLayerName = "__Paper";
constexpr const char* chartLayerName = "__Chart";
// The names of the system objects, as chart files hold them.
constexpr const char* backgroundName = "__Background";
constexpr const char* chartAreaName = "__ChartArea";
constexpr const char* horzAxisName = "__HorzAxis";
constexpr const char* vertAxisName = "__VertAxis";
constexpr const char* horzGridName = "__HorzGrid";
constexpr const char* vertGridName = "__VertGrid";
constexpr const char* isothermsName = "__Isotherms";
constexpr const char* isohumesName = "__Isohumes";
constexpr const char* isochoresName = "__Isochores";
constexpr const char* diagramPointName = "__DiagramAirPoint";
constexpr COLORREF systemLayerColor = RGB(0, 0, 0);
constexpr COLORREF firstLayerColor = RGB(0, 0, 255);

// The pen that, drawn with the not-XOR raster operation on the window background, shows
// exactly the cursor colour: each component is NOT(window XOR cursor).
COLORREF CursorPenColor(COLORREF window, COLORREF cursor) {
    return RGB(~(GetRValue(window) ^ GetRValue(cursor)) & 0xFF,
               ~(GetGValue(window) ^ GetGValue(cursor)) & 0xFF,
               ~(GetBValue(window) ^ GetBValue(cursor)) & 0xFF);
}

template <class T> T* FindOf(const CLayer* layer, const char* name) {
    return layer ? dynamic_cast<T*>(layer->FindObject(name)) : nullptr;
}

template <class T> T* Append(CLayer& layer, const char* name) {
    auto object = std::make_unique<T>(name);
    T* added = object.get();
    layer.AddObject(std::move(object));
    return added;
}

// One system object of a system layer, in drawing order: its name, how to recognise it
// and how to build it again when a file lacks it.
struct SystemObject {
    const char* name;
    bool (*isKind)(const CGrphObj&);
    std::unique_ptr<CGrphObj> (*create)(const char* name);
};

template <class T> SystemObject Describe(const char* name) {
    return {name, [](const CGrphObj& o) { return dynamic_cast<const T*>(&o) != nullptr; },
            [](const char* n) -> std::unique_ptr<CGrphObj> { return std::make_unique<T>(n); }};
}

const SystemObject paperObjects[] = {
    Describe<CBackground>(backgroundName),
    Describe<CChartArea>(chartAreaName),
    Describe<CAxis>(horzAxisName),
    Describe<CAxis>(vertAxisName),
};

const SystemObject chartObjects[] = {
    Describe<CGridLines>(horzGridName),  Describe<CGridLines>(vertGridName),
    Describe<CIsotherms>(isothermsName), Describe<CIsohumes>(isohumesName),
    Describe<CIsochores>(isochoresName), Describe<CAirPoint>(diagramPointName),
};

// Makes sure the layer holds each object of the sequence, in sequence order relative to
// each other: a missing one, or one of the wrong class, is built after its predecessor.
template <std::size_t N> void EnsureObjects(CLayer& layer, const SystemObject (&sequence)[N]) {
    std::optional<ListPosition> previous;
    for (const SystemObject& wanted : sequence) {
        CGrphObj* found = layer.FindObject(wanted.name);
        if (found && !wanted.isKind(*found)) {
            layer.RemoveObject(found->GetListPosition());
            found = nullptr;
        }
        if (found) {
            previous = found->GetListPosition();
            continue;
        }
        const auto before = previous ? std::next(*previous) : layer.GetObjects().begin();
        previous = layer.InsertObject(before, wanted.create(wanted.name));
    }
}

} // namespace

CPsycharDoc::CPsycharDoc()
    : settings(WindowColor()), coordSystem(std::make_unique<CAxisCrdSys>()) {}

CPsycharDoc::~CPsycharDoc() {
    attachment.reset();
    // The accessor must not outlive the document it names.
    if (GetActiveChartDocument() == this)
        SetActiveChartDocument(nullptr);
    DeleteLayers();
}

void CPsycharDoc::ClearLinks() {
    paperLayer = chartLayer = nullptr;
    background = nullptr;
    chartArea = nullptr;
    horzAxis = vertAxis = nullptr;
    horzGrid = vertGrid = nullptr;
    isotherms = nullptr;
    isohumes = nullptr;
    isochores = nullptr;
    diagramPoint = nullptr;
    activeLayer = nullptr;
    selection = nullptr;
    selectedZone.reset();
}

void CPsycharDoc::CreateSystemObjects() {
    if (FindLayer(paperLayerName) || FindLayer(chartLayerName))
        throw std::logic_error("the system layers exist already");
    paperLayer = AddLayer(paperLayerName, systemLayerColor, true);
    paperLayer->SetSystem(true);
    background = Append<CBackground>(*paperLayer, backgroundName);
    chartArea = Append<CChartArea>(*paperLayer, chartAreaName);
    horzAxis = Append<CAxis>(*paperLayer, horzAxisName);
    vertAxis = Append<CAxis>(*paperLayer, vertAxisName);

    chartLayer = AddLayer(chartLayerName, systemLayerColor, true);
    chartLayer->SetSystem(true);
    horzGrid = Append<CGridLines>(*chartLayer, horzGridName);
    vertGrid = Append<CGridLines>(*chartLayer, vertGridName);
    isotherms = Append<CIsotherms>(*chartLayer, isothermsName);
    isohumes = Append<CIsohumes>(*chartLayer, isohumesName);
    isochores = Append<CIsochores>(*chartLayer, isochoresName);
    diagramPoint = Append<CAirPoint>(*chartLayer, diagramPointName);

    ApplyStyleDefaults(settings);
    LinkSettings();
}

void CPsycharDoc::LinkSettings() {
    settings.area.pageRect = background ? background->GetPageRect() : nullptr;
    settings.horzAxisSettings.direction = 0;
    settings.horzAxisSettings.chartArea = chartArea;
    settings.horzAxisSettings.otherAxis = vertAxis;
    settings.vertAxisSettings.direction = 1;
    settings.vertAxisSettings.chartArea = chartArea;
    settings.vertAxisSettings.otherAxis = horzAxis;
    settings.horzGridSettings.axis = horzAxis;
    settings.vertGridSettings.axis = vertAxis;
    CAir* air = diagramPoint ? &diagramPoint->air : nullptr;
    settings.isothermSettings.air = air;
    settings.isohumeSettings.air = air;
    settings.isochoreSettings.air = air;
    settings.isothermSettings.coordSystem = coordSystem.get();
    settings.isohumeSettings.coordSystem = coordSystem.get();
    settings.isochoreSettings.coordSystem = coordSystem.get();
    settings.pointSettings.coordSystem = coordSystem.get();
}

CLayer* CPsycharDoc::FindSystemObjects() {
    paperLayer = FindLayer(paperLayerName);
    if (paperLayer)
        paperLayer->SetSystem(true);
    background = FindOf<CBackground>(paperLayer, backgroundName);
    chartArea = FindOf<CChartArea>(paperLayer, chartAreaName);
    horzAxis = FindOf<CAxis>(paperLayer, horzAxisName);
    vertAxis = FindOf<CAxis>(paperLayer, vertAxisName);

    chartLayer = FindLayer(chartLayerName);
    if (chartLayer)
        chartLayer->SetSystem(true);
    horzGrid = FindOf<CGridLines>(chartLayer, horzGridName);
    vertGrid = FindOf<CGridLines>(chartLayer, vertGridName);
    isotherms = FindOf<CIsotherms>(chartLayer, isothermsName);
    isohumes = FindOf<CIsohumes>(chartLayer, isohumesName);
    isochores = FindOf<CIsochores>(chartLayer, isochoresName);
    diagramPoint = FindOf<CAirPoint>(chartLayer, diagramPointName);

    LinkSettings();
    activeLayer = FindLayer(activeLayerName);
    return activeLayer;
}

void CPsycharDoc::RepairSystemObjects() {
    if (!paperLayer) {
        auto layer = std::make_unique<CLayer>();
        const LayerPosition position = layers.insert(layers.begin(), std::move(layer));
        (*position)->Init(paperLayerName, systemLayerColor, true, position);
        (*position)->SetDocument(this);
        (*position)->SetSystem(true);
        paperLayer = position->get();
    }
    if (!chartLayer) {
        auto layer = std::make_unique<CLayer>();
        const LayerPosition position =
            layers.insert(std::next(*paperLayer->GetPosition()), std::move(layer));
        (*position)->Init(chartLayerName, systemLayerColor, true, position);
        (*position)->SetDocument(this);
        (*position)->SetSystem(true);
        chartLayer = position->get();
    }
    EnsureObjects(*paperLayer, paperObjects);
    EnsureObjects(*chartLayer, chartObjects);
    FindSystemObjects();

    if (activeLayer && !activeLayer->IsSystem())
        return;
    activeLayer = nullptr;
    for (const auto& layer : layers) {
        if (!layer->IsSystem()) {
            activeLayer = layer.get();
            return;
        }
    }
    // No user layer: a first one as a new document has, under a name no layer has.
    const std::string base = LoadString(IDS_DEFAULT_LAYER_NAME);
    CLayer* first = AddLayer(base, firstLayerColor, true);
    for (int suffix = 2; first == nullptr; ++suffix)
        first = AddLayer(base + "-" + std::to_string(suffix), firstLayerColor, true);
    first->SetActive(true);
    activeLayer = first;
}

bool CPsycharDoc::HasSystemObjects() const {
    return paperLayer && chartLayer && background && chartArea && horzAxis && vertAxis &&
           horzGrid && vertGrid && isotherms && isohumes && isochores && diagramPoint;
}

void CPsycharDoc::UpdateChartObjects() {
    if (!HasSystemObjects())
        return;
    const COLORREF cursorPen = CursorPenColor(WindowColor(), settings.pointSettings.color);
    diagramPoint->SetParams(settings.pointSettings);
    diagramPoint->SetPen(0, PenStyle::Solid, 1, cursorPen);

    background->SetParams(settings.page);
    chartArea->SetParams(settings.area);
    chartArea->SetDisplayUnits(displayUnits);

    horzAxis->SetParams(settings.horzAxisSettings);
    vertAxis->SetParams(settings.vertAxisSettings);
    horzAxis->ComputeGeometry();
    vertAxis->ComputeGeometry();
    coordSystem->Build(*horzAxis, *vertAxis);

    horzGrid->SetParams(settings.horzGridSettings);
    vertGrid->SetParams(settings.vertGridSettings);
    isotherms->SetParams(settings.isothermSettings);
    isohumes->SetParams(settings.isohumeSettings);
    isochores->SetParams(settings.isochoreSettings);

    const PageRect& area = chartArea->GetRect();
    if (settings.area.thinLabels) {
        // The labels that say most go first: the isotherms along the edge, the isohumes
        // and isochores, then the isotherms in the fog, which crowd near the origin.
        LabelThinning thinning(area);
        isotherms->ThinLeftLabels(thinning);
        isohumes->ThinLabels(thinning);
        isochores->ThinLabels(thinning);
        isotherms->ThinFogLabels(thinning);
    }
    chartLayer->SetClipRect(area.left, area.top, area.right, area.bottom);
    chartLayer->EnableClip(true);
    logo.SetParams(*chartArea, settings.pointSettings.pressure);
}

void CPsycharDoc::RecomputeObjects() {
    for (const auto& layer : layers) {
        if (layer->IsSystem())
            continue;
        layer->ForEachObject([](CLayer&, CGrphObj& object) { object.Recalc(); });
        for (Zone& zone : layer->GetZones())
            TraceZone(zone);
    }
}

void CPsycharDoc::RebalancePressureDependentProcesses() {
    // A heat recovery's outlets lie on saturation where a side condenses, and the saturation
    // moves with the pressure; a fan's rise follows its start. Each runs again from its
    // start, and the processes after it follow.
    for (const auto& layer : layers) {
        if (layer->IsSystem())
            continue;
        ForEachOf<CAirProcess>(*layer, [](CAirProcess& process) {
            if (process.HasPoints() &&
                (process.IsHeatRecoverySupply() || process.GetFanInputs() != nullptr))
                process.UpdateEnd();
        });
    }
}

bool CPsycharDoc::AddZone(CLayer& layer, Zone zone) {
    if (layer.IsSystem() || zone.name.empty() ||
        std::any_of(layer.GetZones().begin(), layer.GetZones().end(),
                    [&zone](const Zone& other) { return other.name == zone.name; }))
        return false;
    TraceZone(zone);
    layer.GetZones().push_back(std::move(zone));
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

void CPsycharDoc::TraceZone(Zone& zone) const {
    if (coordSystem == nullptr) {
        zone.outline.clear();
        return;
    }
    zone.outline = ZoneOutline(zone.bounds, ZoneModel(settings.pointSettings),
                               coordSystem->GetCornerFirst(), coordSystem->GetCornerSecond());
}

void CPsycharDoc::DeleteLayers() {
    for (const auto& layer : layers)
        layer->DeleteObjects();
    layers.clear();
    ClearLinks();
    LinkSettings();
}

CLayer* CPsycharDoc::FindLayer(std::string_view name) const {
    const auto found = std::find_if(layers.begin(), layers.end(),
                                    [name](const auto& layer) { return layer->GetName() == name; });
    return found == layers.end() ? nullptr : found->get();
}

CLayer* CPsycharDoc::AddLayer(const std::string& name, COLORREF color, bool visible) {
    if (FindLayer(name))
        return nullptr;
    const LayerPosition position = layers.insert(layers.end(), std::make_unique<CLayer>());
    CLayer* layer = position->get();
    layer->Init(name, color, visible, position);
    layer->SetDocument(this);
    return layer;
}

void CPsycharDoc::SetActiveLayer(std::string_view name) {
    CLayer* layer = FindLayer(name);
    // A system layer is never active.
    if (layer == nullptr || layer->IsSystem())
        return;
    if (activeLayer)
        activeLayer->SetActive(false);
    layer->SetVisible(true);
    layer->SetActive(true);
    activeLayer = layer;
}

CAirPoint* CPsycharDoc::AddPoint(double x, double h, const std::string& name, IsolineSet isolines) {
    if (activeLayer == nullptr || activeLayer->FindObject(name))
        return nullptr;
    auto point = std::make_unique<CAirPoint>();
    point->SetColor(layerColor);
    point->SetName(name);
    int X = 0;
    int Y = 0;
    coordSystem->ChartToPage(x, h, X, Y);
    point->SetBounds(X - 1, Y + 1, X + 1, Y - 1);

    PointSettings s = settings.pointSettings;
    s.x = x;
    s.h = h;
    s.isolineFlags = isolines.Word();
    s.color = layerColor;
    point->SetParams(s);

    CAirPoint* added = point.get();
    activeLayer->AddObject(std::move(point));
    SetModifiedFlag();
    return added;
}

void CPsycharDoc::ToggleSelection(CGrphObj* object) {
    if (object == nullptr)
        return;
    switch (object->GetDrawState()) {
    case CGrphObj::Normal:
    case CGrphObj::Inverse:
        object->SetDrawState(CGrphObj::Selected);
        selection = object;
        UpdateAllViews(nullptr, HINT_OBJECT_SELECTED, object);
        UpdateAllViews(nullptr, HINT_DRAW_STATE, object);
        break;
    case CGrphObj::Highlighted:
        object->SetDrawState(CGrphObj::Normal);
        selection = nullptr;
        UpdateAllViews(nullptr, HINT_DRAW_STATE, object);
        break;
    default:
        UpdateAllViews(nullptr, HINT_DRAW_STATE, object);
        break;
    }
}

void CPsycharDoc::ClearSelection() {
    if (selectedZone) {
        selectedZone.reset();
        UpdateAllViews(nullptr, HINT_ZONE_SELECTED);
    }
    if (selection == nullptr)
        return;
    CGrphObj* object = selection;
    object->SetDrawState(CGrphObj::Normal);
    UpdateAllViews(nullptr, HINT_DRAW_STATE, object);
    selection = nullptr;
}

void CPsycharDoc::SelectZone(const ZonePlace& place) {
    ClearSelection();
    selectedZone = place;
    UpdateAllViews(nullptr, HINT_ZONE_SELECTED);
}

void CPsycharDoc::DropUnshownZoneSelection() {
    if (!selectedZone)
        return;
    const CLayer* layer = FindLayer(selectedZone->layer);
    if (layer != nullptr && ShowsUserLayer(*layer))
        return;
    selectedZone.reset();
    UpdateAllViews(nullptr, HINT_ZONE_SELECTED);
}

bool CPsycharDoc::ShowsUserLayer(const CLayer& layer) const {
    if (layer.IsSystem() || !layer.IsVisible())
        return false;
    return !settings.area.showOnlyActiveLayer || &layer == activeLayer;
}

void CPsycharDoc::LayOutPointLabels(CDC& dc) {
    std::vector<CAirPoint*> points;
    labelPlaces.Begin();
    for (const auto& layer : layers) {
        if (!ShowsUserLayer(*layer))
            continue;
        ForEachOf<CAirPoint, CAirProcess>(
            *layer,
            [&](CAirPoint& point) {
                if (point.GetVisible()) {
                    points.push_back(&point);
                    labelPlaces.AddMarker(point.MarkerRect(dc));
                }
            },
            [&](const CAirProcess& process) {
                if (!process.GetVisible() || !process.IsLinked())
                    return;
                const PagePoint end = process.GetEndPoint()->GetPagePosition();
                labelPlaces.AddLine(process.GetStartPoint()->GetPagePosition(), end);
                if (process.GetSecondPoint() != process.GetStartPoint())
                    labelPlaces.AddLine(process.GetSecondPoint()->GetPagePosition(), end);
            });
    }
    std::vector<CAirPoint*> labelled;
    std::vector<PageSize> labelTexts;
    for (CAirPoint* point : points) {
        if (const std::optional<CAirPoint::LabelSize> size = point->MeasureLabel(dc)) {
            labelled.push_back(point);
            labelTexts.push_back(size->text);
            labelPlaces.AddLabel({point->GetPagePosition(), size->text, size->height});
        }
    }
    const std::vector<PagePoint>& origins = labelPlaces.Origins();
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        const PagePoint anchor = labelled[i]->GetPagePosition();
        labelled[i]->SetLabelOffset(PagePoint{origins[i].x - anchor.x, origins[i].y - anchor.y});
    }
    LayOutZoneNames(dc, points, origins, labelTexts);
}

void CPsycharDoc::LayOutZoneNames(CDC& dc, const std::vector<CAirPoint*>& markers,
                                  const std::vector<PagePoint>& labelOrigins,
                                  const std::vector<PageSize>& labelTexts) {
    if (!coordSystem || chartArea == nullptr)
        return;
    struct Named {
        Zone* zone;
        std::vector<PagePoint> outline;
        PageSize text;
    };
    std::vector<Named> named;
    // Only what lies near a zone can be in a name's way.
    std::optional<PageRect> reach;
    for (const auto& layer : layers) {
        if (!ShowsUserLayer(*layer))
            continue;
        for (Zone& zone : layer->GetZones()) {
            zone.nameOrigin.reset();
            if (zone.outline.size() < 3)
                continue;
            Named entry{&zone, ZonePageOutline(*coordSystem, zone), MeasureZoneName(dc, zone)};
            const int margin = entry.text.cx + 4 * entry.text.cy;
            for (const PagePoint& vertex : entry.outline) {
                const PageRect around{vertex.x - margin, vertex.y + margin, vertex.x + margin,
                                      vertex.y - margin};
                reach = !reach ? around
                               : PageRect{std::min(reach->left, around.left),
                                          std::max(reach->top, around.top),
                                          std::max(reach->right, around.right),
                                          std::min(reach->bottom, around.bottom)};
            }
            named.push_back(std::move(entry));
        }
    }
    if (named.empty())
        return;
    ZoneNameLayout layout(chartArea->GetRect());
    const auto addObstacle = [&layout, &reach](const LabelBox& box) {
        if (PageGrid::Meet(box.Bounds(), *reach))
            layout.AddObstacle(box);
    };
    for (const CAirPoint* point : markers)
        addObstacle(LabelBox(point->MarkerRect(dc)));
    for (std::size_t i = 0; i < labelTexts.size(); ++i)
        addObstacle(PointLabelLayout::TextBox(labelOrigins[i], labelTexts[i]));
    std::vector<LabelBox> isolineBoxes;
    if (isotherms)
        isotherms->AppendLabelBoxes(isolineBoxes);
    if (isohumes)
        isohumes->AppendLabelBoxes(isolineBoxes);
    if (isochores)
        isochores->AppendLabelBoxes(isolineBoxes);
    for (const LabelBox& box : isolineBoxes)
        if (PageGrid::Meet(box.Bounds(), *reach))
            layout.AddSoftObstacle(box);
    for (const Named& entry : named)
        entry.zone->nameOrigin = layout.Place(entry.outline, entry.text);
}

void CPsycharDoc::SetLabelThinning(bool thin) {
    settings.area.thinLabels = thin ? 1 : 0;
    UpdateChartObjects();
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::MakeWaitingIsolines() const {
    // Below this many a thread's start costs more than it saves.
    constexpr std::size_t fewPoints = 64;
    std::vector<const CAirPoint*> waiting;
    for (const auto& layer : layers)
        if (ShowsUserLayer(*layer))
            ForEachOf<CAirPoint>(*layer, [&waiting](const CAirPoint& point) {
                if (point.GetVisible() && point.IsolinesWait())
                    waiting.push_back(&point);
            });
    if (waiting.size() < fewPoints)
        return;
    waiting.front()->MakeWaitingIsolines();
    ParallelFor(waiting.size() - 1, [&waiting](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin + 1; i < end + 1; ++i)
            if (waiting[i]->CanMakeIsolinesAlongside())
                waiting[i]->MakeWaitingIsolines();
    });
}

void CPsycharDoc::DrawLayers(CDC* dc, const PageRect& clip) {
    LayOutPointLabels(*dc);
    MakeWaitingIsolines();
    bool weatherDrawn = false;
    for (const auto& layer : layers) {
        if (!layer->IsSystem()) {
            if (!weatherDrawn) {
                DrawWeatherData(*dc);
                weatherDrawn = true;
            }
            if (chartArea) {
                const PageRect& area = chartArea->GetRect();
                layer->SetClipRect(area.left, area.top, area.right, area.bottom);
                layer->EnableClip(true);
            }
            if (!ShowsUserLayer(*layer))
                continue;
            DrawZones(*dc, *layer);
        }
        layer->Draw(dc, clip);
    }
    if (!weatherDrawn)
        DrawWeatherData(*dc);
    logo.Draw(dc);
}

void CPsycharDoc::DrawWeatherData(CDC& dc) const {
    if (!weather || !weatherShown || chartArea == nullptr || !coordSystem || horzGrid == nullptr ||
        vertGrid == nullptr)
        return;
    const PageRect& area = chartArea->GetRect();
    const WeatherGrid grid = WeatherGridOf(horzGrid->GetSegments(), vertGrid->GetSegments(), area);
    const WeatherPlot plot = PlaceWeather(*weather, *coordSystem, area, grid.origin, grid.cell);
    dc.SaveDC();
    dc.SetClipRect(area);
    DrawWeather(dc, plot, *weather, area);
    dc.RestoreDC();
}

void CPsycharDoc::DrawZones(CDC& dc, const CLayer& layer) const {
    if (coordSystem == nullptr || layer.GetZones().empty())
        return;
    layer.SetDeviceClip(&dc, layer.GetClipRect());
    const std::vector<Zone>& zones = layer.GetZones();
    for (std::size_t index = 0; index < zones.size(); ++index)
        DrawZone(dc, *coordSystem, zones[index], selectedZone == ZonePlace{layer.GetName(), index});
}

void CPsycharDoc::AddLayerNames(std::vector<std::string>& names) const {
    for (const auto& layer : layers) {
        if (!layer->IsSystem())
            names.push_back(layer->GetName());
    }
}

PageRect CPsycharDoc::GetPageRect() const {
    return background ? *background->GetPageRect() : PageRect{};
}

void CPsycharDoc::NewDocument() {
    DeleteLayers();
    pathName.clear();
    SetModifiedFlag(false);
    keptExtensionRecords.clear();
    weather.reset();
    weatherShown = true;
    outdoorAir.reset();
    CreateSystemObjects();
    UpdateChartObjects();
    CLayer* first = AddLayer(LoadString(IDS_DEFAULT_LAYER_NAME), firstLayerColor, true);
    first->SetActive(true);
    activeLayer = first;
}

int CPsycharDoc::OpenDocument(const ChartSettings& fileSettings, std::string fileActiveLayerName,
                              CLayerList fileLayers, const DroppedProcessReport& reportDropped) {
    DeleteLayers();
    settings = fileSettings;
    activeLayerName = std::move(fileActiveLayerName);
    layers = std::move(fileLayers);
    layers.remove(nullptr);
    for (auto position = layers.begin(); position != layers.end(); ++position) {
        (*position)->SetPosition(position);
        (*position)->SetDocument(this);
    }

    pointCounter = 0;
    FindSystemObjects();
    RepairSystemObjects();
    UpdateChartObjects();
    std::vector<std::pair<CAirProcess*, AttachRefusal>> refused;
    // Linking processes needs the points' names and links, not their states: the points
    // take their states afterwards, on several threads.
    std::vector<CAirPoint*> points;
    for (const auto& layer : layers) {
        // The objects of a system layer are never attached; a process there finds no point.
        const bool system = layer->IsSystem();
        const PointNameIndex index(*layer);
        const auto findPoint = [&index, system](const std::string& name) {
            return system ? nullptr : index.Find(name);
        };
        layer->ForEachObject([&](CLayer& owner, CGrphObj& object) {
            if (auto* process = dynamic_cast<CAirProcess*>(&object)) {
                if (const std::optional<AttachRefusal> refusal =
                        process->AttachToLayer(&owner, findPoint))
                    refused.emplace_back(process, *refusal);
            } else if (system) {
                return;
            } else if (auto* point = dynamic_cast<CAirPoint*>(&object)) {
                point->JoinLayer(&owner);
                points.push_back(point);
            } else {
                object.AttachToLayer(&owner);
            }
        });
    }
    ParallelFor(points.size(), [&points](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            points[i]->TakeLoadedState();
    });
    for (const auto& [process, refusal] : refused) {
        if (reportDropped)
            reportDropped(*process, refusal);
        RemoveProcess(process);
    }
    SetModifiedFlag(false);
    return static_cast<int>(refused.size());
}

bool CPsycharDoc::CanDeleteSelected() const {
    return selection != nullptr && activeLayer != nullptr &&
           selection->GetLayer() == static_cast<CObjectLayer*>(activeLayer);
}

void CPsycharDoc::RemoveProcess(CAirProcess* process) {
    if (process == nullptr)
        return;
    process->Unlink();
    if (auto* owner = dynamic_cast<CLayer*>(process->GetLayer()))
        owner->RemoveObject(process->GetListPosition());
}

bool CPsycharDoc::DeleteSelectedRemovesProcesses() const {
    const auto* point = dynamic_cast<const CAirPoint*>(selection);
    return CanDeleteSelected() && point != nullptr &&
           (point->inProcess != nullptr || point->outProcess != nullptr);
}

void CPsycharDoc::DeleteSelected() {
    if (!CanDeleteSelected())
        return;
    CGrphObj* object = selection;
    if (auto* point = dynamic_cast<CAirPoint*>(object)) {
        CAirProcess* in = point->inProcess;
        CAirProcess* out = point->outProcess;
        RemoveProcess(in);
        if (out != in)
            RemoveProcess(out);
    } else if (auto* process = dynamic_cast<CAirProcess*>(object)) {
        process->Unlink();
    }
    activeLayer->RemoveObject(object->GetListPosition());
    selection = nullptr;
    UpdateAllViews(nullptr, HINT_REBUILD);
    SetModifiedFlag();
}

void CPsycharDoc::EraseAll() {
    NewDocument();
    UpdateAllViews(nullptr, HINT_REBUILD);
    SetModifiedFlag();
}

void CPsycharDoc::ToggleUnits() {
    perSecondUnits = !perSecondUnits;
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::SetDisplayUnits(UnitSystem units) {
    if (units == displayUnits)
        return;
    displayUnits = units;
    // The chart's labels follow the units. The cursor point, whose state is saved, keeps
    // the state the rebuild would give it: the units never change the file.
    if (diagramPoint) {
        const CAir kept = diagramPoint->air;
        UpdateChartObjects();
        diagramPoint->air = kept;
    } else {
        UpdateChartObjects();
    }
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::ApplySettings(const ChartSettings& changed, int hint, CDocumentView* sender) {
    const bool pressureChanged = changed.pointSettings.pressure != settings.pointSettings.pressure;
    settings = changed;
    LinkSettings();
    UpdateChartObjects();
    RecomputeObjects();
    if (pressureChanged)
        RebalancePressureDependentProcesses();
    SetModifiedFlag();
    UpdateAllViews(sender, hint);
}

void CPsycharDoc::SetPressure(double pressure) {
    ChartSettings changed = settings;
    changed.pointSettings.pressure = pressure;
    ApplySettings(changed, HINT_REBUILD);
}

void CPsycharDoc::ToggleChartStyle() {
    ChartSettings changed = settings;
    SwitchChartStyle(changed);
    ApplySettings(changed, HINT_CHART_REFIT);
}

void CPsycharDoc::SetSaturationOverIce(bool overIce) {
    ChartSettings changed = settings;
    changed.pointSettings.saturationOverIce = overIce;
    ApplySettings(changed, HINT_REBUILD);
}

void CPsycharDoc::SetWeather(std::optional<WeatherData> data) {
    weather = std::move(data);
    weatherShown = true;
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::SetOutdoorAir(std::optional<OutdoorAirMark> mark) {
    if (outdoorAir == mark)
        return;
    outdoorAir = std::move(mark);
    SetModifiedFlag();
}

void CPsycharDoc::ShowWeather(bool shown) {
    if (!weather || weatherShown == shown)
        return;
    weatherShown = shown;
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::FollowSaturationModel() {
    if (diagramPoint == nullptr ||
        diagramPoint->air.SaturationOverIce() == settings.pointSettings.saturationOverIce)
        return;
    UpdateChartObjects();
    RecomputeObjects();
}

bool CPsycharDoc::ActivateLayer(std::string_view name) {
    const CLayer* layer = FindLayer(name);
    if (layer == nullptr || layer->IsSystem())
        return false;
    // A layer not shown before changes the shown layers: it appears, and with only the
    // active layer shown the former one goes. The tree and the list rebuild for that.
    const bool shownLayersChange = !ShowsUserLayer(*layer);
    SetActiveLayer(name);
    SetModifiedFlag();
    DropUnshownZoneSelection();
    UpdateAllViews(nullptr, HINT_ACTIVE_LAYER);
    if (shownLayersChange)
        UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

CLayer* CPsycharDoc::AddUserLayer(const std::string& name, COLORREF color, bool visible,
                                  bool activate) {
    if (name.empty())
        return nullptr;
    CLayer* layer = AddLayer(name, color, visible);
    if (layer == nullptr)
        return nullptr;
    if (activate)
        SetActiveLayer(name);
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_LAYER_ADDED, layer);
    if (activate) {
        DropUnshownZoneSelection();
        UpdateAllViews(nullptr, HINT_REBUILD);
    }
    return layer;
}

bool CPsycharDoc::EditLayer(CLayer& layer, const std::string& name, COLORREF color, bool visible,
                            bool activate) {
    if (layer.IsSystem() || layer.GetDocument() != this || name.empty())
        return false;
    const CLayer* named = FindLayer(name);
    if (named != nullptr && named != &layer)
        return false;
    const bool shown = visible || activate || &layer == activeLayer;
    if (name == layer.GetName() && color == layer.GetColor() && shown == layer.IsVisible() &&
        (!activate || &layer == activeLayer))
        return false;
    layer.SetName(name);
    layer.SetColor(color);
    layer.SetVisible(shown);
    if (activate)
        SetActiveLayer(name);
    SetModifiedFlag();
    DropUnshownZoneSelection();
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

bool CPsycharDoc::SetLayerVisible(CLayer& layer, bool visible) {
    if (layer.IsSystem() || &layer == activeLayer || layer.GetDocument() != this ||
        layer.IsVisible() == visible)
        return false;
    layer.SetVisible(visible);
    SetModifiedFlag();
    DropUnshownZoneSelection();
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

bool CPsycharDoc::DeleteLayer(CLayer& layer) {
    if (layer.IsSystem() || &layer == activeLayer || layer.GetDocument() != this ||
        !layer.GetPosition())
        return false;
    if (selection != nullptr && selection->GetLayer() == static_cast<CObjectLayer*>(&layer))
        selection = nullptr;
    const LayerPosition position = *layer.GetPosition();
    layer.DeleteObjects();
    layers.erase(position);
    SetModifiedFlag();
    DropUnshownZoneSelection();
    UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}

void CPsycharDoc::SetShowOnlyActiveLayer(bool showOnlyActive) {
    const int flag = showOnlyActive ? 1 : 0;
    if (settings.area.showOnlyActiveLayer == flag)
        return;
    settings.area.showOnlyActiveLayer = flag;
    DropUnshownZoneSelection();
    UpdateAllViews(nullptr, HINT_REBUILD);
}

void CPsycharDoc::SelectFromPane(CDocumentView* pane, CSerializable* object) {
    ClearSelection();
    if (auto* graphic = dynamic_cast<CGrphObj*>(object))
        ToggleSelection(graphic);
    UpdateAllViews(pane, HINT_DRAW_STATE, object);
}
