#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of the saturation model: a document whose states take saturation
// over ice below the triple point carries one; a document of the classic model carries
// none. Body: the model as a 2-byte number, 1 for saturation over ice (the only one a
// record names; other numbers are refused, so that a later model is not read as this one).

// The record when the document takes saturation over ice.
void WriteSaturationModelRecord(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Sets saturation over ice in the document's settings; false for a body naming another
// model. The states follow once every record is taken (FollowSaturationModel).
bool ReadSaturationModelRecord(CPsycharDoc& document, ArchiveReader& body);
// Sets the classic model in the document's settings.
void ClearSaturationModelRecord(CPsycharDoc& document);
