#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of the point a document marks as outdoor air (the start of the
// chain whose annual energy the report gives): present only while the mark names an air
// point of a user layer. Body: the reference to the point (its layer's name and its own).

void WriteOutdoorAirRecord(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Takes the mark; false for a reference to no air point of a user layer.
bool ReadOutdoorAirRecord(CPsycharDoc& document, ArchiveReader& body);
void ClearOutdoorAirRecord(CPsycharDoc& document);
