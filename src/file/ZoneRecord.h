#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension records of the zones: one per zone of a user layer, in layer and zone
// order. Body: the zone's layer and name (an ObjectReference), its colour (a 4-byte integer,
// 0x00BBGGRR), then the ranges of t, phi, x, tDewPoint and h, each a 2-byte number whose bit 0 says
// a minimum follows and bit 1 a maximum, and those doubles.

void WriteZoneRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Appends the zone to its layer and traces it; false for a layer that is not a user layer
// of the document, a range byte with other bits, a bound that is not finite or a minimum
// above its maximum.
bool ReadZoneRecord(CPsycharDoc& document, ArchiveReader& body);
// Removes every zone of every layer.
void ClearZoneRecords(CPsycharDoc& document);
