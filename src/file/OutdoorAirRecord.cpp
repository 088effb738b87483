#include "file/OutdoorAirRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/AnnualEnergy.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"

void WriteOutdoorAirRecord(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    if (MarkedOutdoorPoint(document) == nullptr)
        return;
    ArchiveWriter body;
    WriteObjectReference(body, {document.outdoorAir->layer, document.outdoorAir->point});
    records.push_back(MakeExtensionRecord(ExtensionKind::OutdoorAir, body));
}

bool ReadOutdoorAirRecord(CPsycharDoc& document, ArchiveReader& body) {
    const ObjectReference reference = ReadObjectReference(body);
    const OutdoorAirMark mark{reference.layer, reference.name};
    // A document marks one point: a second record (a damaged file) is dropped.
    if (body.GetRemaining() != 0 || document.outdoorAir || MarkedPoint(document, mark) == nullptr)
        return false;
    document.outdoorAir = mark;
    return true;
}

void ClearOutdoorAirRecord(CPsycharDoc& document) {
    document.outdoorAir.reset();
}
