// The chart view's creation of processes: the commands with their dialogs, the press on
// the start point, the drag of the end and the completion on release.

#include "ui/logic/ChartInteraction.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/DragParameters.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/ProcessCompletion.h"
#include "document/PsycharDoc.h"
#include "document/RoomProcess.h"
#include "document/UiServices.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/CoolingDlgModel.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/EndPointDlgModel.h"
#include "ui/logic/MixingDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/PointNames.h"
#include "ui/logic/ProcessDialogs.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/logic/SprayingDlgModel.h"

#include <functional>

namespace {

void SetStatusMessage(const std::string& text) {
    if (CUiServices* services = GetUiServices())
        services->SetStatusMessage(text);
}

MessageAnswer Ask(int stringId, MessageButtons buttons, MessageIcon icon) {
    CUiServices* services = GetUiServices();
    return services ? services->ShowMessage(LoadString(stringId), buttons, icon)
                    : MessageAnswer::Ok;
}

bool IsDragMode(ViewMode mode) {
    return mode == ViewMode::ProcessStartedMode || mode == ViewMode::DragEndMode ||
           mode == ViewMode::DragMixMode;
}

} // namespace

// --- Commands ---

void ChartInteraction::LeaveForCreationDialog() {
    if (mode != ViewMode::AwaitStartMode && mode != ViewMode::AwaitRoomInletMode)
        LeaveMode();
    DropZoomTool();
}

void ChartInteraction::OnCreateProcess(ProcessType type) {
    LeaveForCreationDialog();
    const CLayer* layer = document.GetActiveLayer();
    const std::string endName = ProposePointName();
    std::optional<PendingProcess> prepared;
    std::string name;
    const auto take = [&prepared, &name](const auto& model) {
        prepared = model.Result();
        name = model.name;
    };
    switch (type) {
    case ProcessType::Heating:
    case ProcessType::Polytropic: {
        EndPointDlgModel model(type, endName);
        if (processDialogs.RunEndPointDialog(model))
            take(model);
        break;
    }
    case ProcessType::Cooling: {
        CoolingDlgModel model(endName);
        if (processDialogs.RunCoolingDialog(model))
            take(model);
        break;
    }
    case ProcessType::Spraying: {
        SprayingDlgModel model(endName);
        if (processDialogs.RunSprayingDialog(model))
            take(model);
        break;
    }
    case ProcessType::SteamInjection: {
        MoisteningDlgModel model(endName);
        if (processDialogs.RunMoisteningDialog(model))
            take(model);
        break;
    }
    case ProcessType::Mixing: {
        // The fog-free point's name is the next free one after the mixing point's.
        MixingDlgModel model(endName, FreePointName(layer, endName));
        if (processDialogs.RunMixingDialog(model))
            take(model);
        break;
    }
    case ProcessType::FogRemoving:
        // Only a mixing creates a fog removal.
        break;
    }
    if (prepared)
        PrepareProcess(*prepared, name);
}

void ChartInteraction::OnRoomProcess() {
    LeaveForCreationDialog();
    RoomProcessDlgModel model(document.settings.pointSettings.pressure, ProposePointName(),
                              document.settings.pointSettings.saturationOverIce);
    if (!processDialogs.RunRoomProcessDialog(model))
        return;
    const RoomProcessRequest request = model.Result();
    PendingProcess room;
    room.type = static_cast<int>(ProcessType::Polytropic);
    room.typeName = CAirProcess::TypeName(ProcessType::Polytropic, 0);
    PrepareProcess(room, request.roomPointName);
    roomPointName = request.roomPointName;
    roomState = request.roomState;
    inletState = request.inletState;
    inletFlux = request.inletFlux;
    mode = ViewMode::AwaitRoomInletMode;
}

void ChartInteraction::PrepareProcess(const PendingProcess& process, const std::string& endName) {
    Unhighlight();
    pendingName = endName;
    pendingFlags = document.settings.pointSettings.isolineFlags;
    pendingProcess = process;
    mode = ViewMode::AwaitStartMode;
}

bool ChartInteraction::IsProcessChecked(ProcessType type) const {
    return (mode == ViewMode::AwaitStartMode || IsDragMode(mode)) &&
           pendingProcess.type == static_cast<int>(type);
}

// --- The drag ---

void ChartInteraction::StartProcess(PagePoint point) {
    auto* start = dynamic_cast<CAirPoint*>(HitTestAndHighlight(point));
    if (start == nullptr)
        return;
    if (start->outProcess != nullptr) {
        Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    newProcess = std::make_unique<CAirProcess>(static_cast<ProcessType>(pendingProcess.type),
                                               pendingProcess.option);
    newProcess->SetName(pendingProcess.typeName);
    newProcess->SetParameter1(pendingProcess.parameter1);
    newProcess->SetParameter2(pendingProcess.parameter2);
    newProcess->SetFogFreeName(pendingProcess.fogFreeName);
    newProcess->SetStartPoint(start);
    if (const CAirPoint* cursor = document.GetDiagramPoint())
        cursorAtPress = {cursor->air.x, cursor->air.h};
    // The end starts at the constrained state of the start itself, so that a release
    // before the pointer came back over the chart still has an end.
    newProcess->TrackEnd(nullptr, start->GetPagePosition());
    if (CAirPoint* cursor = document.GetDiagramPoint())
        FixDragParameters(*newProcess, *cursor);
    mode = ViewMode::ProcessStartedMode;
}

void ChartInteraction::BeginProcessDrag(PagePoint point, bool leftButtonDown) {
    if (!leftButtonDown || !newProcess)
        return;
    // The start point loses its highlight; the band takes over.
    Unhighlight();
    if (newProcess->GetType() == ProcessType::Mixing) {
        mode = ViewMode::DragMixMode;
        TrackMixingLine(point);
    } else {
        mode = ViewMode::DragEndMode;
        if (const std::optional<ViewCursor> cursor = OnSetCursor(point))
            host.SetCursor(*cursor);
        TrackProcessEnd(point);
    }
}

void ChartInteraction::TrackProcessEnd(PagePoint point) {
    CAirPoint* cursor = document.GetDiagramPoint();
    if (!newProcess || cursor == nullptr)
        return;
    // Outside the chart area the band and the parameters stay where they were.
    if (insideChart) {
        ShowCursorIsolines(newProcess->TrackEnd(nullptr, point));
        host.InvalidateOverlay();
    }
    SetStatusMessage(FixDragParameters(*newProcess, *cursor));
}

void ChartInteraction::TrackMixingLine(PagePoint point) {
    if (!newProcess)
        return;
    // The band snaps to the air point under the pointer: the second inlet being sought.
    const auto* target = dynamic_cast<CAirPoint*>(HitTestAndHighlight(point));
    const PagePoint end = newProcess->TrackEnd(nullptr, target ? target->GetPagePosition() : point);
    if (insideChart)
        ShowCursorIsolines(end);
    host.InvalidateOverlay();
}

// --- Completion ---

std::string ChartInteraction::FreeNewPointName(const std::string& proposed,
                                               const std::string& except) {
    const CLayer* layer = document.GetActiveLayer();
    if (layer == nullptr || (layer->FindObject(proposed) == nullptr && proposed != except))
        return proposed;
    const std::string name = FreePointName(layer, except);
    renameText = FormatMessage(IDS_END_POINT_RENAMED, {proposed, name});
    return name;
}

void ChartInteraction::RestoreCursorPoint() {
    RemoveCursorIsolines();
    CAirPoint* cursor = document.GetDiagramPoint();
    if (cursor == nullptr)
        return;
    cursor->MoveStateTo(cursorAtPress.x, cursorAtPress.h);
    cursor->ClearIsolines();
}

bool ChartInteraction::RecordCompletion(const std::function<CompletedProcess()>& complete) {
    history.BeginEdit(host.EditLabel(EditAction::NewProcess, pendingProcess.typeName));
    const bool completed = complete().error == CompletionError::None;
    if (completed)
        history.EndEdit();
    else
        history.AbandonEdit();
    return completed;
}

void ChartInteraction::CompleteDraggedProcess() {
    renameText.clear();
    const std::string endName = FreeNewPointName(pendingName);
    RestoreCursorPoint();
    mode = ViewMode::IdleMode;
    RecordCompletion([this, &endName] {
        return CompleteProcess(document, std::move(newProcess), endName, pendingFlags);
    });
    host.InvalidateOverlay();
    SetStatusMessage(renameText);
}

void ChartInteraction::CompleteMixing(PagePoint point) {
    auto* second = dynamic_cast<CAirPoint*>(HitTestAndHighlight(point));
    if (second == nullptr || !newProcess || second == newProcess->GetStartPoint()) {
        // Released on empty chart or on its own start: nothing is made.
        RemoveCursorIsolines();
        AbandonProcess();
        return;
    }
    if (second->outProcess != nullptr) {
        AbandonProcess();
        Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    Unhighlight();
    newProcess->SetSecondPoint(second);
    renameText.clear();
    const std::string endName = FreeNewPointName(pendingName);
    if (newProcess->GetOption() != 0)
        newProcess->SetFogFreeName(FreeNewPointName(newProcess->GetFogFreeName(), endName));
    RestoreCursorPoint();
    mode = ViewMode::IdleMode;
    RecordCompletion([this, &endName] {
        return CompleteProcess(document, std::move(newProcess), endName, pendingFlags);
    });
    host.InvalidateOverlay();
    SetStatusMessage(renameText);
}

void ChartInteraction::DropProcessBeingBuilt() {
    if (!newProcess)
        return;
    ForgetHovered();
    newProcess.reset();
    mode = ViewMode::IdleMode;
    host.InvalidateOverlay();
    SetStatusMessage({});
}

void ChartInteraction::AskToContinue() {
    if (Ask(IDS_FIRST_POINT_NOT_FOUND, MessageButtons::YesNo, MessageIcon::Question) ==
        MessageAnswer::No)
        AbandonProcess();
}

// --- Room process ---

void ChartInteraction::ClickRoomInlet(PagePoint point) {
    auto* inlet = dynamic_cast<CAirPoint*>(HitTestAndHighlight(point));
    if (inlet == nullptr)
        return;
    Unhighlight();
    if (inlet->outProcess != nullptr) {
        // The release ends the preparation.
        Ask(IDS_POINT_ALREADY_START, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    renameText.clear();
    const RoomProcessRequest request{FreeNewPointName(roomPointName), roomState, inletState,
                                     inletFlux};
    RecordCompletion([this, inlet, &request] {
        return CompleteRoomProcess(document, *inlet, request, pendingFlags);
    });
}

void ChartInteraction::FinishRoomProcess() {
    // The press made the room process or nothing; either way the preparation ends.
    RemoveCursorIsolines();
    SetStatusMessage(renameText);
    renameText.clear();
    mode = ViewMode::IdleMode;
    host.SetCursor(ViewCursor::Idle);
}
