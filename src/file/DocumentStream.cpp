#include "file/DocumentStream.h"

#include "archive/ArchiveWriter.h"
#include "chart/Axis.h"
#include "chart/Background.h"
#include "chart/ChartArea.h"
#include "chart/GridLines.h"
#include "chart/Isochores.h"
#include "chart/Isohumes.h"
#include "chart/Isotherms.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ChartSettingsRecord.h"
#include "document/PsycharDoc.h"
#include "document/SettingsLimits.h"
#include "file/ExtensionRecords.h"

#include <memory>

namespace {

bool SchemaOne(int schema) {
    return schema == 1;
}

template <class T> ArchiveClass ClassOf(const char* name, bool (*acceptsSchema)(int)) {
    return {name, acceptsSchema, [] { return std::make_unique<T>(); }};
}

// The block after the classic stream, when there is one. A damaged block costs only itself.
void ReadExtension(std::span<const std::uint8_t> trailing, std::size_t recordLimit,
                   DocumentStreamContents& contents) {
    if (!StartsExtensionBlock(trailing))
        return;
    try {
        contents.extensionRecords = ReadExtensionBlock(trailing, recordLimit);
    } catch (const ArchiveError&) {
        contents.droppedExtensionBytes = trailing.size();
    }
}

} // namespace

std::vector<ArchiveClass> DocumentStreamClasses() {
    return {
        ClassOf<CLayer>("CLayer", SchemaOne),
        ClassOf<CBackground>("CBackground", SchemaOne),
        ClassOf<CChartArea>("CChartArea", SchemaOne),
        ClassOf<CAxis>("CAxis", SchemaOne),
        ClassOf<CGridLines>("CGridLines", SchemaOne),
        ClassOf<CIsotherms>("CIsotherms", SchemaOne),
        ClassOf<CIsohumes>("CIsohumes", SchemaOne),
        ClassOf<CIsochores>("CIsochores", SchemaOne),
        ClassOf<CAirPoint>("CAirPoint", CAirPoint::AcceptsSchema),
        ClassOf<CAirProcess>("CAirProcess", CAirProcess::AcceptsSchema),
    };
}

std::vector<std::uint8_t> WriteDocumentStream(const CPsycharDoc& document) {
    ArchiveWriter archive;
    WriteChartSettingsRecord(archive, document.settings);
    const CLayer* active = document.GetActiveLayer();
    archive.WriteString(active ? active->GetName() : document.GetActiveLayerName());
    const CLayerList& layers = document.GetLayers();
    archive.WriteCount(static_cast<std::uint32_t>(layers.size()));
    for (const auto& layer : layers)
        archive.WriteObject(*layer);
    std::vector<std::uint8_t> bytes = archive.GetBytes();
    AppendExtensionBlock(bytes, MakeExtensionRecords(document));
    return bytes;
}

DocumentStreamContents ReadDocumentStream(std::span<const std::uint8_t> bytes,
                                          std::size_t objectLimit) {
    std::vector<ArchiveClass> classes = DocumentStreamClasses();
    std::size_t created = 0;
    for (ArchiveClass& archiveClass : classes) {
        archiveClass.create = [&created, objectLimit, create = std::move(archiveClass.create)] {
            if (++created > objectLimit)
                throw ArchiveError(ArchiveError::Kind::Failed,
                                   "more objects than a document holds");
            return create();
        };
    }
    ArchiveReader archive(bytes, std::move(classes));
    DocumentStreamContents contents;
    ReadChartSettingsRecord(archive, contents.settings);
    contents.activeLayerName = archive.ReadString();
    const std::uint32_t count = archive.ReadCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (std::unique_ptr<CLayer> layer = archive.ReadObjectOf<CLayer>())
            contents.layers.push_back(std::move(layer));
    }
    contents.classicLength = bytes.size() - archive.GetRemaining();
    ReadExtension(bytes.subspan(contents.classicLength), objectLimit, contents);
    // Checked once the stream has been read whole, so that a damaged stream reports its
    // format first.
    if (const std::optional<std::string> field = FindUnusableSetting(contents.settings))
        throw ArchiveError(ArchiveError::Kind::Failed, ("unusable setting " + *field).c_str());
    return contents;
}
