#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

class CPsycharDoc;
class JsonValue;

// Why a description could not be built; the message names the entry at fault.
struct DescriptionError {
    std::string message;
};

// How much one description may ask for. A chain of processes is walked recursively when a
// point moves, so its length is bounded by the processes of one layer.
struct DescriptionLimits {
    std::size_t maxLayers = 100;
    std::size_t maxPointsPerLayer = 1000;
    std::size_t maxProcessesPerLayer = 1000;
    std::size_t maxEdits = 1000;
};

// Builds a chart document from a description (the JSON schema of psychar-cli build),
// computing every point and process with the editor's own rules:
//  - the chart: a new document; "style" "usa" toggles the chart style as the Diagram style
//    command does; "pressure" and "settings" (saved settings by their record names) are
//    written to the settings, checked against the limits a file must keep, and pushed to
//    the chart objects;
//  - layers: the first takes the place of "Layer1", the others are added; each is made
//    active while its objects are created, and the one marked active (else the first) is
//    active at the end;
//  - points: as the New Air Point dialog creates them, from x and h, t and phi (percent),
//    or t and x, with the dry-air flux from a dry-air flux (kg/s), a volume flux (m3/h) or
//    a moist-air flux (kg/s);
//  - processes: each as the chart view makes it, with its dialog's parameters, a press on
//    the start point, the drag to the target state and the release (a mixing on its second
//    inlet); a room process with the room dialog's computation and the click on its inlet;
//  - edits, in order: "move" drags a point to a state and releases it, "flux" sets a
//    point's dry-air flux as the Edit Air Point dialog does;
//  - "weather": a weather file (EPW or CSV) read as File > Import > Weather data reads it, at
//    the document's pressure and saturation model; a relative path is taken from folder
//    (the description's). A file that is refused or holds lines that are no hour fails.
// Throws DescriptionError for a description that does not follow the schema, names a
// point that is not there, or asks for what the editor refuses.
std::unique_ptr<CPsycharDoc> BuildDocument(const JsonValue& description,
                                           const DescriptionLimits& limits = {},
                                           const std::filesystem::path& folder = {});
