#include "ui/logic/ChartInteraction.h"

#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PointEdits.h"
#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "document/ZoneMembership.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/Confirmations.h"
#include "ui/logic/CreationDialog.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/FanDlgModel.h"
#include "ui/logic/FanTool.h"
#include "ui/logic/HeatRecoveryDlgModel.h"
#include "ui/logic/HeatRecoveryTool.h"
#include "ui/logic/MixingTool.h"
#include "ui/logic/OneStreamProcessTool.h"
#include "ui/logic/PlacePointTool.h"
#include "ui/logic/PointDialogs.h"
#include "ui/logic/PointNames.h"
#include "ui/logic/ProcessDialogs.h"
#include "ui/logic/RoomInletTool.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/logic/SelectTool.h"
#include "ui/logic/ZoomViewTool.h"

ChartInteraction::ChartInteraction(CPsycharDoc& doc, CDocumentView* chartView,
                                   IEditHistory& editHistory, IChartViewHost& viewHost,
                                   IPointDialogs& pointDialogs, IProcessDialogs& creationDialogs)
    : context(doc, chartView, editHistory, viewHost), dialogs(pointDialogs),
      processDialogs(creationDialogs), processEditor(context, creationDialogs), idle(context) {
    context.SetReturnToIdle([this] { tool = &idle; });
}

ChartInteraction::~ChartInteraction() = default;

void ChartInteraction::Use(std::unique_ptr<ChartTool> next) {
    commandTool = std::move(next);
    tool = commandTool.get();
    tool->Enter();
}

void ChartInteraction::UseIdle() {
    tool = &idle;
    commandTool.reset();
}

// --- Mouse ---

std::optional<ViewCursor> ChartInteraction::OnSetCursor(PagePoint point) {
    context.TrackPointer(point);
    return tool->Cursor();
}

void ChartInteraction::OnMouseMove(PagePoint point, bool leftButtonDown) {
    context.TrackPointer(point);
    if (!context.IsCursorShown())
        context.SendAsView(HINT_CURSOR_MOVED);
    tool->Move(point, leftButtonDown);
}

void ChartInteraction::OnLeftButtonDown(PagePoint point) {
    context.TrackPointer(point);
    tool->Press(point);
}

void ChartInteraction::OnLeftButtonUp(PagePoint point) {
    context.TrackPointer(point);
    tool->Release(point);
}

void ChartInteraction::OnRightButtonDown(PagePoint point, bool zoomToolSelected) {
    if (GetMode() == ViewMode::ZoomMode && !zoomToolSelected)
        UseIdle();
    OnLeftButtonDown(point);
}

std::optional<ZonePlace> ChartInteraction::ZoneToEdit(PagePoint point) const {
    const ViewMode mode = GetMode();
    const CLayer* layer = context.Document().GetActiveLayer();
    if ((mode != ViewMode::IdleMode && mode != ViewMode::SelectMode) || layer == nullptr)
        return std::nullopt;
    const ChartState state = context.ToChart(point);
    if (state.x < 0.0)
        return std::nullopt;
    return ZoneAt(context.Document(), *layer, state.x, state.h);
}

std::string ChartInteraction::ZoneTip(PagePoint point) const {
    const ChartState state = context.ToChart(point);
    const CChartArea* area = context.Document().GetChartArea();
    if (area == nullptr || state.x < 0.0 || !area->GetRect().Normalized().Contains(point))
        return {};
    std::string tip;
    for (const Zone* zone : ZonesHolding(context.Document(), state.x, state.h))
        tip += (tip.empty() ? "" : "\n") + ZoneTipText(context.Document(), *zone);
    return tip;
}

void ChartInteraction::OnMouseLeave() {
    context.RemoveCursorIsolines();
    context.SendAsView(HINT_CLEAR_PANEL);
}

// --- The view's reactions ---

void ChartInteraction::OnZoomToolChanged(bool toolSelected) {
    tool->Leave();
    context.RemoveCursorAndClearPanel();
    if (toolSelected)
        Use(std::make_unique<ZoomViewTool>(context));
    else
        UseIdle();
}

void ChartInteraction::RemoveCursorIsolines() {
    context.RemoveCursorIsolines();
}

void ChartInteraction::OnUpdate(int hint, CSerializable*) {
    if (hint == HINT_CHART_REFIT || hint == HINT_CURSOR_MOVED)
        context.RemoveCursorIsolines();
    else if (hint == HINT_REBUILD)
        context.ForgetHovered();
    else if (hint == HINT_ACTIVE_LAYER)
        // The highlight belongs to the active layer only.
        context.Unhighlight();
    tool->OnUpdate(hint);
}

void ChartInteraction::DrawOverlay(CDC& dc) {
    const CChartArea* area = context.Document().GetChartArea();
    if (area == nullptr)
        return;
    const PageRect chartRect = area->GetRect();
    context.DrawCursorIsolines(dc, chartRect);
    tool->DrawOverlay(dc, chartRect);
}

// --- What the tool holds ---

std::string ChartInteraction::GetPendingName() const {
    if (const auto* placing = dynamic_cast<const PlacePointTool*>(tool))
        return placing->GetPendingName();
    if (const auto* fan = dynamic_cast<const FanTool*>(tool))
        return fan->GetPendingName();
    if (const auto* building = dynamic_cast<const ProcessBuildTool*>(tool))
        return building->GetPendingName();
    return {};
}

IsolineSet ChartInteraction::GetPendingIsolines() const {
    if (const auto* placing = dynamic_cast<const PlacePointTool*>(tool))
        return placing->GetPendingIsolines();
    if (const auto* building = dynamic_cast<const ProcessBuildTool*>(tool))
        return building->GetPendingIsolines();
    return {};
}

const PendingProcess& ChartInteraction::GetPendingProcess() const {
    static const PendingProcess none;
    const auto* building = dynamic_cast<const ProcessBuildTool*>(tool);
    return building ? building->GetPendingProcess() : none;
}

CAirProcess* ChartInteraction::GetNewProcess() const {
    const auto* building = dynamic_cast<const ProcessBuildTool*>(tool);
    return building ? building->GetNewProcess() : nullptr;
}

// --- Commands ---

void ChartInteraction::EndDrag() {
    tool->EndDrag();
}

void ChartInteraction::OnSelectObject() {
    const ViewMode from = GetMode();
    if (from == ViewMode::ZoomMode || from == ViewMode::IdleMode ||
        from == ViewMode::PlacePointMode) {
        if (from == ViewMode::ZoomMode)
            context.Host().DropZoomTool();
        Use(std::make_unique<SelectTool>(context));
        return;
    }
    tool->Leave();
    UseIdle();
}

void ChartInteraction::OnShowNewPoint() {
    tool->Leave();
    context.Host().DropZoomTool();
    Use(std::make_unique<PlacePointTool>(context, ProposePointName(),
                                         context.Document().settings.pointSettings.Isolines()));
}

std::string ChartInteraction::ProposePointName() const {
    return FreePointName(context.Document().GetActiveLayer());
}

void ChartInteraction::OnNewPoint() {
    tool->Leave();
    context.Host().DropZoomTool();
    context.RemoveCursorIsolines();
    UseIdle();
    CPsycharDoc& document = context.Document();
    const CLayer* layer = document.GetActiveLayer();
    CAirPoint* diagramPoint = document.GetDiagramPoint();
    if (layer == nullptr || diagramPoint == nullptr)
        return;
    const PointSettings& settings = document.settings.pointSettings;
    AirPointDlgModel model(settings, layer->GetName(), ProposePointName(), document.displayUnits);
    switch (dialogs.RunNewPointDialog(model)) {
    case IPointDialogs::NewPointAnswer::Cancel:
        return;
    case IPointDialogs::NewPointAnswer::ShowOnChart:
        Use(std::make_unique<PlacePointTool>(context, model.name,
                                             model.Isolines(settings.Isolines())));
        return;
    case IPointDialogs::NewPointAnswer::Ok:
        break;
    }
    const ChartState state = model.PointState(diagramPoint->air);
    context.RecordStep(FormatMessage(IDS_EDIT_NEW_POINT, {model.name}), [&] {
        CAirPoint* point =
            document.AddPoint(state.x, state.h, model.name, model.Isolines(settings.Isolines()));
        if (point == nullptr)
            return false;
        point->dryAirFlux = model.DryAirFlux(point->air.x, point->air.v);
        context.Host().InvalidatePicture();
        context.SendAsView(HINT_OBJECT_ADDED, point);
        return true;
    });
}

bool ChartInteraction::CanEditPoint() const {
    // A point (or a room process) selected on the chart, in the tree or in the list, while
    // the mouse is not in the middle of a move, a placement or a process.
    const ViewMode mode = GetMode();
    const bool atRest =
        mode == ViewMode::SelectMode || mode == ViewMode::IdleMode || mode == ViewMode::ZoomMode;
    if (!atRest)
        return false;
    CGrphObj* selection = context.Document().GetSelection();
    const auto* process = dynamic_cast<const CAirProcess*>(selection);
    return dynamic_cast<CAirPoint*>(selection) != nullptr ||
           (process != nullptr && IsEditableProcess(*process));
}

void ChartInteraction::OnEditPoint() {
    if (!CanEditPoint())
        return;
    CPsycharDoc& document = context.Document();
    if (auto* process = dynamic_cast<CAirProcess*>(document.GetSelection())) {
        OnEditProcess(*process);
        return;
    }
    auto* point = dynamic_cast<CAirPoint*>(document.GetSelection());
    context.Host().DropZoomTool();
    const CLayer* activeLayer = document.GetActiveLayer();
    AirPointEditDlgModel model(document.settings.pointSettings, *point,
                               activeLayer ? activeLayer->GetColor() : RGB(0, 0, 0),
                               document.displayUnits);
    if (!dialogs.RunEditPointDialog(model))
        return;
    context.RecordStep(FormatMessage(IDS_EDIT_POINT, {model.GetOriginalName()}), [&] {
        if (point == context.GetHovered())
            context.ForgetHovered();
        point->SetDrawState(CGrphObj::Normal);
        document.ClearSelection();
        // The hit summary in the status bar described the point as it was.
        context.SetStatusMessage("");
        const ChartState state = model.ResultState();
        const CObjectLayer* layer = point->GetLayer();
        EditPoint(document, *point,
                  {model.name, state.x, state.h, model.ResultDryAirFlux(),
                   model.ResultColor(layer ? layer->GetColor() : RGB(0, 0, 0))});
        context.SendAsView(HINT_CLEAR_PANEL);
        context.SendAsView(HINT_POINT_EDITED, point);
        return true;
    });
}

void ChartInteraction::OnEditProcess(CAirProcess& process) {
    if (GetMode() != ViewMode::IdleMode && GetMode() != ViewMode::SelectMode)
        return;
    context.Host().DropZoomTool();
    processEditor.Edit(process);
}

bool ChartInteraction::CanDelete() const {
    return context.Document().CanDeleteSelected() || context.Document().GetSelectedZone();
}

void ChartInteraction::OnDelete() {
    CPsycharDoc& document = context.Document();
    if (const std::optional<ZonePlace> zone = document.GetSelectedZone()) {
        if (const Zone* deleted = FindZone(document, *zone))
            context.RecordStep(FormatMessage(IDS_EDIT_DELETE_ZONE, {deleted->name}),
                               [&] { return RemoveZone(document, *zone); });
        return;
    }
    CGrphObj* selected = document.GetSelection();
    if (selected == nullptr || !CanDelete())
        return;
    if (selected == context.GetHovered())
        context.ForgetHovered();
    context.RecordStep(FormatMessage(IDS_EDIT_DELETE_OBJECT, {selected->GetName()}), [&] {
        if (!ConfirmDeleteSelected(document))
            return false;
        document.DeleteSelected();
        // The hit summary in the status bar described the object deleted.
        context.SetStatusMessage("");
        return true;
    });
}

void ChartInteraction::OnChartStyle() {
    tool->Leave();
    context.RemoveCursorIsolines();
    context.RecordStep(LoadString(IDS_EDIT_CHART_STYLE), [this] {
        context.Document().ToggleChartStyle();
        return true;
    });
}

bool ChartInteraction::IsSelectChecked() const {
    const ViewMode mode = GetMode();
    return mode == ViewMode::SelectMode || mode == ViewMode::MoveStartMode ||
           mode == ViewMode::MoveMode;
}

bool ChartInteraction::IsProcessChecked(ProcessType type) const {
    const bool buildsOneKind = dynamic_cast<const OneStreamProcessTool*>(tool) != nullptr ||
                               dynamic_cast<const MixingTool*>(tool) != nullptr;
    return buildsOneKind && GetPendingProcess().type == static_cast<int>(type);
}

bool ChartInteraction::IsFanChecked() const {
    return dynamic_cast<const FanTool*>(tool) != nullptr;
}

bool ChartInteraction::IsHeatRecoveryChecked() const {
    return dynamic_cast<const HeatRecoveryTool*>(tool) != nullptr;
}

void ChartInteraction::LeaveForCreationDialog() {
    const ViewMode mode = GetMode();
    if (mode != ViewMode::AwaitStartMode && mode != ViewMode::AwaitRoomInletMode)
        tool->Leave();
    context.Host().DropZoomTool();
}

void ChartInteraction::OnCreateProcess(ProcessType type) {
    LeaveForCreationDialog();
    std::string endName = ProposePointName();
    const std::optional<PendingProcess> prepared =
        RunCreationDialog(processDialogs, type, context.Document().GetActiveLayer(), endName,
                          context.Document().displayUnits);
    if (!prepared)
        return;
    const IsolineSet isolines = context.Document().settings.pointSettings.Isolines();
    if (type == ProcessType::Mixing)
        Use(std::make_unique<MixingTool>(context, *prepared, endName, isolines));
    else
        Use(std::make_unique<OneStreamProcessTool>(context, *prepared, endName, isolines));
}

void ChartInteraction::OnRoomProcess() {
    LeaveForCreationDialog();
    const PointSettings& settings = context.Document().settings.pointSettings;
    RoomProcessDlgModel model(settings.pressure, ProposePointName(), settings.saturationOverIce,
                              context.Document().displayUnits);
    if (!processDialogs.RunRoomProcessDialog(model))
        return;
    Use(std::make_unique<RoomInletTool>(context, model.Result(), settings.Isolines()));
}

void ChartInteraction::OnFan() {
    LeaveForCreationDialog();
    FanDlgModel model(ProposePointName(), context.Document().displayUnits);
    if (!processDialogs.RunFanDialog(model))
        return;
    Use(std::make_unique<FanTool>(context, model.name, model.Result(),
                                  context.Document().settings.pointSettings.Isolines()));
}

void ChartInteraction::OnHeatRecovery() {
    LeaveForCreationDialog();
    const std::string supplyName = ProposePointName();
    HeatRecoveryDlgModel model(supplyName,
                               FreePointName(context.Document().GetActiveLayer(), supplyName));
    if (!processDialogs.RunHeatRecoveryDialog(model))
        return;
    Use(std::make_unique<HeatRecoveryTool>(context, model.names, model.Result(),
                                           context.Document().settings.pointSettings.Isolines()));
}
