#include "file/SaturationModelRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

namespace {

constexpr std::uint16_t saturationOverIceModel = 1;

} // namespace

void WriteSaturationModelRecord(const CPsycharDoc& document,
                                std::vector<ExtensionRecord>& records) {
    if (!document.settings.pointSettings.saturationOverIce)
        return;
    ArchiveWriter body;
    body.WriteUInt16(saturationOverIceModel);
    records.push_back(MakeExtensionRecord(ExtensionKind::SaturationModel, body));
}

bool ReadSaturationModelRecord(CPsycharDoc& document, ArchiveReader& body) {
    if (body.ReadUInt16() != saturationOverIceModel || body.GetRemaining() != 0)
        return false;
    document.settings.pointSettings.saturationOverIce = true;
    return true;
}

void ClearSaturationModelRecord(CPsycharDoc& document) {
    document.settings.pointSettings.saturationOverIce = false;
}
