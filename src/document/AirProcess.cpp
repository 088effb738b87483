#include "document/AirProcess.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/ActiveDocument.h"
#include "document/AirPoint.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

// Whether the chain that leaves end reaches one of the inlets again, so that a process from
// the inlets to end would close a loop. The walk takes at most one step per object of the
// layer, so that links broken elsewhere cannot make it run for ever.
bool ReachesInlet(const CAirPoint* end, const CAirPoint* start, const CAirPoint* second,
                  std::size_t maxSteps) {
    const CAirPoint* point = end;
    for (std::size_t step = 0; step <= maxSteps && point != nullptr; ++step) {
        if (point == start || point == second)
            return true;
        if (point->outProcess == nullptr)
            return false;
        point = point->outProcess->GetEndPoint();
    }
    return false;
}

// Distance of the page point p from the infinite line through a and b, page units.
double DistanceFromLine(PagePoint p, PagePoint a, PagePoint b) {
    if (a.x == b.x)
        return std::abs(p.x - a.x);
    const double k = static_cast<double>(b.y - a.y) / (b.x - a.x);
    const double c = a.y - k * a.x;
    return std::abs(k * p.x - p.y + c) / std::sqrt(k * k + 1.0);
}

// The hit zone of the segment from a to b. A segment less than 5 page units wide (or high)
// gets 10 units on either side across it; any other keeps 5 units away from both ends,
// where the points' own hit tests take precedence.
PageRect HitZone(PagePoint a, PagePoint b) {
    PageRect zone{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
    if (zone.Width() < 5) {
        zone.left -= 10;
        zone.right += 10;
    } else if (zone.Height() < 5) {
        zone.top += 10;
        zone.bottom -= 10;
    } else {
        zone.left += 5;
        zone.right -= 5;
        zone.top -= 5;
        zone.bottom += 5;
    }
    return zone;
}

// Inside with the edges at the smaller coordinates and without those at the larger.
bool InsideHalfOpen(const PageRect& zone, PagePoint p) {
    return p.x >= zone.left && p.x < zone.right && p.y >= zone.bottom && p.y < zone.top;
}

} // namespace

CAirProcess::CAirProcess(ProcessType processType, int processOption)
    : CGrphObj(TypeName(processType, processOption)), option(processOption), type(processType) {}

CAirProcess::~CAirProcess() {
    LeaveHeatRecovery();
}

void CAirProcess::JoinHeatRecovery(CAirProcess& exhaust, const HeatRecoveryInputs& inputs) {
    LeaveHeatRecovery();
    exhaust.LeaveHeatRecovery();
    heatRecovery = std::make_unique<HeatRecoveryInputs>(inputs);
    recoveryPartner = &exhaust;
    exhaust.recoveryPartner = this;
}

void CAirProcess::SetHeatRecoveryInputs(const HeatRecoveryInputs& inputs) {
    if (heatRecovery)
        *heatRecovery = inputs;
}

void CAirProcess::LeaveHeatRecovery() {
    if (recoveryPartner != nullptr) {
        recoveryPartner->recoveryPartner = nullptr;
        recoveryPartner->heatRecovery.reset();
    }
    recoveryPartner = nullptr;
    heatRecovery.reset();
}

std::string CAirProcess::TypeName(ProcessType processType, int processOption) {
    switch (processType) {
    case ProcessType::Heating:
        return LoadString(IDS_PROCESS_HEATING);
    case ProcessType::Cooling:
        return LoadString(IDS_PROCESS_COOLING);
    case ProcessType::Spraying:
        return LoadString(processOption ? IDS_PROCESS_SPRAYING_ADIABATIC : IDS_PROCESS_SPRAYING);
    case ProcessType::SteamInjection:
        return LoadString(IDS_PROCESS_STEAM_INJECTION);
    case ProcessType::Mixing:
        return LoadString(IDS_PROCESS_MIXING);
    case ProcessType::FogRemoving:
        return LoadString(IDS_PROCESS_FOG_REMOVING);
    case ProcessType::Polytropic:
        return LoadString(IDS_PROCESS_POLYTROPIC);
    }
    return {};
}

int CAirProcess::ListImage(COLORREF layerColorValue) {
    // The colours of the colour table from dark red to white, images 1 to 15.
    static constexpr std::array<COLORREF, 15> imageColors{
        RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),   RGB(0, 0, 128),
        RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128), RGB(192, 192, 192),
        RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),   RGB(0, 0, 255),
        RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    const auto found = std::find(imageColors.begin(), imageColors.end(), layerColorValue);
    return found == imageColors.end() ? 0 : static_cast<int>(found - imageColors.begin()) + 1;
}

// --- Persistence ---

void CAirProcess::Store(ArchiveWriter& archive) const {
    CGrphObj::Store(archive);
    const auto nameOf = [](const CAirPoint* point) {
        return point != nullptr ? point->GetName() : std::string();
    };
    archive.WriteInt32(static_cast<std::int32_t>(type));
    archive.WriteString(nameOf(startPoint));
    archive.WriteString(nameOf(type == ProcessType::Mixing ? secondPoint : startPoint));
    archive.WriteString(nameOf(endPoint));
    archive.WriteDouble(parameter1);
    archive.WriteDouble(parameter2);
    archive.WriteInt32(option);
}

void CAirProcess::Load(ArchiveReader& archive, int schema) {
    CGrphObj::Load(archive, schema);
    loadedType = archive.ReadInt32();
    loadedStartName = archive.ReadString();
    loadedSecondName = archive.ReadString();
    loadedEndName = archive.ReadString();
    loadedParameter1 = archive.ReadDouble();
    loadedParameter2 = archive.ReadDouble();
    loadedOption = archive.ReadInt32();
}

void CAirProcess::AttachToLayer(CObjectLayer* owner) {
    const auto* ownerLayer = dynamic_cast<const CLayer*>(owner);
    AttachToLayer(owner, [ownerLayer](const std::string& name) {
        return ownerLayer ? FindNamed<CAirPoint>(*ownerLayer, name) : nullptr;
    });
}

std::optional<AttachRefusal> CAirProcess::AttachToLayer(CObjectLayer* owner,
                                                        const PointFinder& findPoint) {
    SetLayer(owner);
    if (!IsProcessType(loadedType))
        return AttachRefusal::UnknownType;
    type = static_cast<ProcessType>(loadedType);
    option = loadedOption;
    parameter1 = loadedParameter1;
    parameter2 = loadedParameter2;

    const auto* ownerLayer = dynamic_cast<const CLayer*>(owner);
    if (ownerLayer == nullptr)
        return AttachRefusal::PointNotFound;
    CAirPoint* start = findPoint(loadedStartName);
    CAirPoint* second = type == ProcessType::Mixing ? findPoint(loadedSecondName) : start;
    CAirPoint* end = findPoint(loadedEndName);
    if (start == nullptr || second == nullptr || end == nullptr)
        return AttachRefusal::PointNotFound;
    const auto takenByOther = [this](const CAirProcess* link) {
        return link != nullptr && link != this;
    };
    if (takenByOther(start->outProcess) || takenByOther(second->outProcess) ||
        takenByOther(end->inProcess))
        return AttachRefusal::PointTaken;
    if (ReachesInlet(end, start, second, ownerLayer->GetObjects().size()))
        return AttachRefusal::ClosesLoop;
    startPoint = start;
    secondPoint = second;
    endPoint = end;
    WriteLinks();
    return std::nullopt;
}

bool CAirProcess::TakeStoredValues(const CAirProcess& read) {
    // Bit for bit, so that 0 and -0 count as different, as they do in the stream.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    if (read.color == color && read.visible == visible && read.loadedOption == option &&
        same(read.loadedParameter1, parameter1) && same(read.loadedParameter2, parameter2))
        return false;
    color = read.color;
    visible = read.visible;
    drawColor = color;
    option = read.loadedOption;
    parameter1 = read.loadedParameter1;
    parameter2 = read.loadedParameter2;
    return true;
}

// --- Links ---

void CAirProcess::SetStartPoint(CAirPoint* point) {
    startPoint = point;
    if (point != nullptr && drag)
        drag->trackLine = point->GetPagePosition();
}

CAirProcess::Drag& CAirProcess::DragState() {
    if (!drag) {
        drag = std::make_unique<Drag>();
        if (startPoint != nullptr)
            drag->trackLine = startPoint->GetPagePosition();
    }
    return *drag;
}

const CAirProcess::Drag& CAirProcess::DragOrNone() const {
    static const Drag none;
    return drag ? *drag : none;
}

const CAirProcess::Texts& CAirProcess::TextsOrNone() const {
    static const Texts none;
    return texts ? *texts : none;
}

bool CAirProcess::HasPoints() const {
    return startPoint != nullptr && secondPoint != nullptr && endPoint != nullptr;
}

bool CAirProcess::IsLinked() const {
    return HasPoints() && startPoint->outProcess == this && secondPoint->outProcess == this &&
           endPoint->inProcess == this;
}

void CAirProcess::WriteLinks() {
    startPoint->outProcess = this;
    secondPoint->outProcess = this;
    endPoint->inProcess = this;
}

void CAirProcess::Unlink() {
    LeaveHeatRecovery();
    for (CAirPoint* inlet : {startPoint, secondPoint}) {
        if (inlet != nullptr && inlet->outProcess == this)
            inlet->outProcess = nullptr;
    }
    if (endPoint != nullptr && endPoint->inProcess == this)
        endPoint->inProcess = nullptr;
}

CPsycharDoc* CAirProcess::GetDocument() const {
    if (const auto* ownerLayer = dynamic_cast<const CLayer*>(layer);
        ownerLayer != nullptr && ownerLayer->GetDocument() != nullptr)
        return ownerLayer->GetDocument();
    return GetActiveChartDocument();
}

// --- Hit test and drawing ---

int CAirProcess::HitTest(PagePoint point) {
    if (!HasPoints())
        return 0;
    const PagePoint a = startPoint->GetPagePosition();
    // A mixing is hit along its mixing line, between the two inlets.
    const PagePoint b =
        type == ProcessType::Mixing ? secondPoint->GetPagePosition() : endPoint->GetPagePosition();
    return InsideHalfOpen(HitZone(a, b), point) && DistanceFromLine(point, a, b) < 5.0 ? 1 : 0;
}

int CAirProcess::Draw(CDC* dc, const PageRect& /*update*/) {
    if (dc == nullptr || visible == 0 || !HasPoints())
        return 0;
    if (drawState == Normal)
        drawColor = layer != nullptr ? layer->GetColor() : RGB(0, 0, 0);
    SetPen(0, PenStyle::Solid, 5, drawColor);
    const PagePoint end = endPoint->GetPagePosition();
    dc->SaveDC();
    dc->SelectPen(GetPen(0));
    dc->SetROP2(drawMode);
    for (const CAirPoint* inlet : {startPoint, secondPoint}) {
        const PagePoint from = inlet->GetPagePosition();
        dc->MoveTo(from.x, from.y);
        dc->LineTo(end.x, end.y);
    }
    // The two sides of a heat recovery read as one unit: a thin dashed link from the supply
    // outlet to the extract inlet.
    if (IsHeatRecoverySupply() && recoveryPartner->GetStartPoint() != nullptr) {
        const PagePoint extract = recoveryPartner->GetStartPoint()->GetPagePosition();
        dc->SelectPen({PenStyle::Dash, 0, drawColor});
        dc->MoveTo(end.x, end.y);
        dc->LineTo(extract.x, extract.y);
    }
    dc->RestoreDC();
    return 1;
}

void CAirProcess::DrawTrackLine(CDC* dc) {
    if (dc == nullptr || startPoint == nullptr)
        return;
    SetPen(0, PenStyle::Solid, 10, color);
    const PagePoint start = startPoint->GetPagePosition();
    dc->SaveDC();
    dc->SelectPen(GetPen(0));
    dc->SetROP2(RasterOp::NotXorPen);
    dc->MoveTo(start.x, start.y);
    dc->LineTo(DragState().trackLine.x, DragState().trackLine.y);
    dc->RestoreDC();
}
