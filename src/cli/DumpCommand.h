#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class CPsycharDoc;
struct DroppedObject;

// psychar-cli dump: a chart document as one JSON object.
int RunDumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The document as the JSON object of psychar-cli dump: "settings" (the saved fields by
// name), "activeLayer", "layers" with their objects, and "dropped" (what opening dropped).
std::string DocumentJson(const CPsycharDoc& document, const std::vector<DroppedObject>& dropped);
