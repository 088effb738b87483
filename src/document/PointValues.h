#pragma once

class CPsycharDoc;

// Computes, on several threads, every value that the states of the document's points
// left to their first read (the dew point, the wet bulb), so that a pass over the whole
// document then only reads them, on as many threads as it likes.
void ComputePointValues(const CPsycharDoc& document);
