#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of a room process: a polytropic process made by the room dialog,
// which the classic stream holds as the polytropic process it is. Body: the process as an
// ObjectReference (its layer and the name of its end point, the room point), then five
// doubles: room temperature (°C), room relative humidity (%), sensible heat gains (W),
// moisture gains (g/h), supply temperature (°C).

// A record for every linked process of a user layer that holds room inputs.
void WriteRoomProcessRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Gives the polytropic process that ends at the referred point the record's inputs; false
// when there is no such process or a value has no finite number.
bool ReadRoomProcessRecord(CPsycharDoc& document, ArchiveReader& body);
// Every process of the document forgets its room inputs.
void ClearRoomProcessRecords(CPsycharDoc& document);
