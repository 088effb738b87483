#include "document/Layer.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Label height of the system objects' label pass, page units.
constexpr int systemLabelHeight = 60;

} // namespace

void CLayer::Store(ArchiveWriter& archive) const {
    archive.WriteString(name);
    archive.WriteInt32(static_cast<std::int32_t>(color));
    archive.WriteInt32(visible);
    archive.WriteInt32(system);
    archive.WriteInt32(active);
    archive.WriteCount(static_cast<std::uint32_t>(GetObjects().size()));
    for (const auto& object : GetObjects())
        archive.WriteObject(*object);
}

void CLayer::Load(ArchiveReader& archive, int /*schema*/) {
    name = archive.ReadString();
    color = static_cast<COLORREF>(archive.ReadInt32());
    visible = archive.ReadInt32();
    system = archive.ReadInt32();
    active = archive.ReadInt32();
    const std::uint32_t count = archive.ReadCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CSerializable> object = archive.ReadObject();
        auto* graphic = dynamic_cast<CGrphObj*>(object.get());
        if (graphic == nullptr)
            throw ArchiveError(ArchiveError::Kind::UnexpectedFormat,
                               "a layer holds an entry that is not a graphic object");
        object.release();
        AddObject(std::unique_ptr<CGrphObj>(graphic));
    }
}

void CLayer::Init(std::string layerName, COLORREF layerColorValue, bool shown,
                  std::optional<LayerPosition> layerPosition) {
    name = std::move(layerName);
    color = layerColorValue;
    visible = shown ? 1 : 0;
    position = layerPosition;
}

void CLayer::DeleteObjects() {
    DeleteAllObjects();
    zones.clear();
}

bool CLayer::SetVisible(bool shown) {
    return std::exchange(visible, shown ? 1 : 0) != 0;
}

bool CLayer::SetSystem(bool isSystem) {
    return std::exchange(system, isSystem ? 1 : 0) != 0;
}

bool CLayer::SetActive(bool isActive) {
    return std::exchange(active, isActive ? 1 : 0) != 0;
}

void CLayer::SetClipRect(int left, int top, int right, int bottom) {
    clipRect = {std::min(left, right), std::max(top, bottom), std::max(left, right),
                std::min(top, bottom)};
}

void CLayer::SetDeviceClip(CDC* dc, const PageRect& rect) const {
    // The device contexts work in page units and supply no scale shift, so the rectangle
    // is the clip as it stands.
    if (clipEnabled)
        dc->SetClipRect(rect.Normalized());
}

void CLayer::Draw(CDC* dc, const PageRect& callerClip) const {
    SetDeviceClip(dc, clipRect);
    for (const auto& object : GetObjects()) {
        // An object being dragged is drawn by the view over its picture, not into it.
        if (object->GetDrawState() == CGrphObj::RubberBand)
            continue;
        object->Draw(dc, callerClip);
        if (system)
            object->DrawLabels(dc, systemLabelHeight, 0);
    }
    if (clipEnabled)
        dc->SetClipRect(callerClip.Normalized());
}
