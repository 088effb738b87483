#pragma once

#include <iosfwd>
#include <vector>

class CPsycharDoc;
struct DroppedObject;
struct RepairedValue;

// Writes the document as the JSON object of psychar-cli dump: "settings" (the saved fields
// by name), "activeLayer", "layers" with their objects, "dropped" (what opening dropped)
// and "repaired" (the values opening replaced). The text goes out object by object; it is
// never held whole.
void WriteDocumentJson(std::ostream& out, const CPsycharDoc& document,
                       const std::vector<DroppedObject>& dropped,
                       const std::vector<RepairedValue>& repaired);
