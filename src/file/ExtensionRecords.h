#pragma once

#include "archive/ExtensionBlock.h"
#include "document/ProcessType.h"
#include "file/ValueRepair.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class ArchiveReader;
class ArchiveWriter;
class CAirProcess;
class CPsycharDoc;

// The records of the extension block (archive/ExtensionBlock.h) that this program knows:
// what the classic layout cannot hold. Each kind makes its records from the document when
// it is saved (or a snapshot is taken) and takes them back when it is opened (or restored).
// Records of kinds it does not know are kept in the document as they were read and written
// back after its own.

// The kinds of records. A new kind takes the next number; a number is never given to
// another kind later, since files of older and newer versions hold them.
enum class ExtensionKind : std::uint16_t {
    RoomProcess = 1,     // a polytropic process made by the room dialog: its room and loads
    SaturationModel = 2, // saturation over ice below the triple point for every state
    Fan = 3,             // a heating made by the fan tool: the fan's power and heat share
    HeatRecovery = 4,    // two polytropic processes joined as one heat recovery
    Zone = 5,            // a zone of a user layer: its name, colour and bounds
    Weather = 6,         // hourly weather data shown on the chart
    OutdoorAir = 7,      // the point of outdoor air whose annual energy the report gives
};

// A classic object a record is about: the name of its layer and a name that tells the
// object apart there (a point's name; for a process, the name of its end point, which ends
// no other process). Written as two texts.
struct ObjectReference {
    std::string layer;
    std::string name;
};
void WriteObjectReference(ArchiveWriter& body, const ObjectReference& reference);
ObjectReference ReadObjectReference(ArchiveReader& body);
// The process of the type that ends at the referred point of the referred user layer, or none.
CAirProcess* FindProcessEndingAt(const CPsycharDoc& document, const ObjectReference& reference,
                                 ProcessType type);

// One kind of record: how it is written, read and forgotten.
struct ExtensionRecordKind {
    ExtensionKind kind;
    // How dump and the message after opening name a record of it that was dropped.
    const char* name;
    // Whether a body begins with an ObjectReference, which the report of a dropped record
    // then names.
    bool refersToObject;
    // Appends a record for everything of the kind that the document holds; none when it
    // holds nothing of it (so that a classic document stays classic byte for byte).
    void (*write)(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
    // Takes one record's body into an opened document, reading it through the bounded
    // reader. Throws ArchiveError for a body that cannot be read; returns false for one
    // that does not fit the document (no such object, or one of another kind). Either way
    // the record is dropped and reported, and the rest of the document stays as it is.
    bool (*read)(CPsycharDoc& document, ArchiveReader& body);
    // Forgets what of the kind the document holds, before a snapshot's records are taken.
    void (*clear)(CPsycharDoc& document);
};

// Every kind this program knows, in the order their records are written.
std::span<const ExtensionRecordKind> ExtensionRecordKinds();

// A record of a kind whose body the writer holds.
ExtensionRecord MakeExtensionRecord(ExtensionKind kind, const ArchiveWriter& body);

// The records of the document's extension block: those of every known kind, then the kept
// records of unknown kinds. Empty for a document that needs none.
std::vector<ExtensionRecord> MakeExtensionRecords(const CPsycharDoc& document);

// Takes the records into the document: what every known kind held is forgotten first, then
// each record of a known kind is read, and the records of unknown kinds become the
// document's kept records; last, every state follows the saturation model read (the classic
// one without its record). Returns the records that could not be taken, as repaired values
// of the field "extension" (ExtensionDropped).
std::vector<RepairedValue> TakeExtensionRecords(CPsycharDoc& document,
                                                std::span<const ExtensionRecord> records);

// The report of an extension dropped on opening: field "extension", name what was dropped
// ("extension block" for the whole block, else the record kind's name), layer and points
// the object a record referred to when it could be read, read the bytes that were dropped
// and repaired 0.
RepairedValue ExtensionDropped(std::string name, std::size_t bytes, ObjectReference reference = {});
