#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of a heat recovery: two polytropic processes, the supply side O -> S
// and the exhaust side E -> X, which the classic stream holds as the polytropic processes
// they are. Body: the supply side as an ObjectReference (its layer and the name of S), the
// kind (int32: 1 sensible, 2 enthalpy), the temperature and the humidity efficiency
// (doubles, 0 .. 1), then the name of X (text), the end of the exhaust side on the same
// layer.

// A record for every linked supply side of a user layer.
void WriteHeatRecoveryRecords(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Joins the polytropic processes ending at S and X into a heat recovery; false when either
// is missing, they are the same, one is a side already, or the inputs describe none.
bool ReadHeatRecoveryRecord(CPsycharDoc& document, ArchiveReader& body);
// Every heat recovery of the document becomes two plain polytropic processes.
void ClearHeatRecoveryRecords(CPsycharDoc& document);
