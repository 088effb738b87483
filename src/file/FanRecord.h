#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of a fan: a heating made by the fan tool, which the classic stream
// holds as the heating it is. Body: the process as an ObjectReference (its layer and the
// name of its end point), then two doubles: the fan's electrical power (W) and the share of
// it that heats the air (0 .. 1).

// A record for every linked process of a user layer that holds fan inputs.
void WriteFanRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Gives the heating that ends at the referred point the record's inputs; false when there is
// no such heating or the inputs describe no fan.
bool ReadFanRecord(CPsycharDoc& document, ArchiveReader& body);
// Every process of the document forgets its fan inputs.
void ClearFanRecords(CPsycharDoc& document);
