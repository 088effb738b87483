#include "file/DocumentSnapshot.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ChartSettingsRecord.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "file/DocumentStream.h"
#include "file/ExtensionRecords.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace {

std::vector<std::uint8_t> SettingsRecord(const ChartSettings& settings) {
    ArchiveWriter archive;
    WriteChartSettingsRecord(archive, settings);
    return archive.GetBytes();
}

std::string NameOf(const CAirPoint* point) {
    return point ? point->GetName() : std::string();
}

// A live process and one read from a stream join the same points by the same kind.
bool SameLinks(const CAirProcess& live, const CAirProcess& read) {
    return live.IsLinked() && static_cast<std::int32_t>(live.GetType()) == read.GetLoadedType() &&
           NameOf(live.GetStartPoint()) == read.GetLoadedStartName() &&
           NameOf(live.GetSecondPoint()) == read.GetLoadedSecondName() &&
           NameOf(live.GetEndPoint()) == read.GetLoadedEndName();
}

bool SameObject(const CGrphObj& live, const CGrphObj& read) {
    if (std::strcmp(live.GetClassName(), read.GetClassName()) != 0 ||
        live.GetName() != read.GetName())
        return false;
    const auto* liveProcess = dynamic_cast<const CAirProcess*>(&live);
    const auto* readProcess = dynamic_cast<const CAirProcess*>(&read);
    return liveProcess == nullptr ||
           (readProcess != nullptr && SameLinks(*liveProcess, *readProcess));
}

bool SameLayer(const CLayer& live, const CLayer& read) {
    if (live.GetName() != read.GetName() || live.GetColor() != read.GetColor() ||
        live.StoredFlags() != read.StoredFlags() ||
        live.GetObjects().size() != read.GetObjects().size())
        return false;
    return std::equal(live.GetObjects().begin(), live.GetObjects().end(), read.GetObjects().begin(),
                      [](const auto& a, const auto& b) { return SameObject(*a, *b); });
}

// Whether the contents hold the document's settings and the same layers and objects in the
// same order, joined the same way, so that only stored values can differ.
bool SameStructure(const CPsycharDoc& document, const DocumentStreamContents& contents) {
    const CLayer* active = document.GetActiveLayer();
    const std::string& activeName = active ? active->GetName() : document.GetActiveLayerName();
    if (activeName != contents.activeLayerName ||
        SettingsRecord(document.settings) != SettingsRecord(contents.settings) ||
        document.GetLayers().size() != contents.layers.size())
        return false;
    return std::equal(document.GetLayers().begin(), document.GetLayers().end(),
                      contents.layers.begin(),
                      [](const auto& a, const auto& b) { return SameLayer(*a, *b); });
}

// Every point and process takes the values the contents hold for it. The diagram point too:
// its stored state is the pointer's, which opening does not take. Every object is drawn in
// its normal state again, as after opening: a highlight of the pointer or a selection would
// otherwise outlive the views' memory of it.
void TakeStoredValues(CPsycharDoc& document, const DocumentStreamContents& contents) {
    auto readLayer = contents.layers.begin();
    for (const auto& layer : document.GetLayers()) {
        auto readObject = (*readLayer)->GetObjects().begin();
        for (const auto& object : layer->GetObjects()) {
            if (object->GetDrawState() != CGrphObj::Normal)
                object->SetDrawState(CGrphObj::Normal);
            if (auto* point = dynamic_cast<CAirPoint*>(object.get())) {
                const PageRect bounds = point->GetBounds();
                point->TakeStoredValues(static_cast<const CAirPoint&>(**readObject));
                // The diagram point is never drawn into the chart, as after opening: with
                // the bounds of its new state it would leave its marker where the pointer
                // was when the step began.
                if (point == document.GetDiagramPoint())
                    point->SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
            } else if (auto* process = dynamic_cast<CAirProcess*>(object.get()))
                process->TakeStoredValues(static_cast<const CAirProcess&>(**readObject));
            ++readObject;
        }
        ++readLayer;
    }
}

// Takes the stored values in place when the structure allows it; false when the document's
// stream does not come out equal to the snapshot.
bool RestoreInPlace(CPsycharDoc& document, const DocumentStreamContents& contents,
                    std::span<const std::uint8_t> snapshot) {
    if (!SameStructure(document, contents))
        return false;
    TakeStoredValues(document, contents);
    TakeExtensionRecords(document, contents.extensionRecords);
    const std::vector<std::uint8_t> restored = WriteDocumentStream(document);
    return std::equal(restored.begin(), restored.end(), snapshot.begin(), snapshot.end());
}

} // namespace

std::vector<std::uint8_t> TakeDocumentSnapshot(const CPsycharDoc& document) {
    return WriteDocumentStream(document);
}

bool RestoreDocumentSnapshot(CPsycharDoc& document, std::span<const std::uint8_t> snapshot) {
    // Reading constructs points, which count in pointCounter.
    const int counter = pointCounter;
    DocumentStreamContents contents;
    try {
        contents = ReadDocumentStream(snapshot);
    } catch (const std::exception&) {
        pointCounter = counter;
        return false;
    }
    const bool modified = document.IsModified();
    const PageRect page = document.GetPageRect();
    document.ClearSelection();
    if (!RestoreInPlace(document, contents, snapshot)) {
        // The fields the record does not hold keep the document's values, not a file's
        // defaults.
        ChartSettings settings = document.settings;
        ArchiveReader record(snapshot, {});
        ReadChartSettingsRecord(record, settings);
        document.OpenDocument(settings, std::move(contents.activeLayerName),
                              std::move(contents.layers));
        // The open step leaves the diagram point at the chart's corner; the in-place pass
        // gives it the snapshot's state. The bytes have been read once, so they read again.
        RestoreInPlace(document, ReadDocumentStream(snapshot), snapshot);
    }
    pointCounter = counter;
    document.SetModifiedFlag(modified);
    if (document.GetPageRect() != page)
        document.UpdateAllViews(nullptr, HINT_CHART_REFIT);
    document.UpdateAllViews(nullptr, HINT_REBUILD);
    return true;
}
