#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CPsycharDoc;

// A snapshot of a document is its stream (DocumentStream.h): the bytes a save would write,
// taken before and after an edit so that the edit can be undone and redone exactly.

// The stream of the document as it is now.
std::vector<std::uint8_t> TakeDocumentSnapshot(const CPsycharDoc& document);

// Brings the document back to a snapshot taken of it, so that its stream equals the
// snapshot byte for byte: settings, layers, every point's state and fluxes, every process's
// parameters, the active layer, the diagram point's state and the extension records. What
// the stream does not hold is kept: the path, the title, the views, the units toggle, the
// modified flag and the counter of point names; the selection is cleared.
//
// When the snapshot has the document's settings and the same layers, objects and links,
// only the objects whose stored values differ take them and are recomputed; otherwise the
// document is rebuilt from the snapshot as opening rebuilds it. The views then receive
// HINT_REBUILD, preceded by HINT_CHART_REFIT when the page changed size.
//
// Returns false, with the document unchanged, when the bytes cannot be read.
bool RestoreDocumentSnapshot(CPsycharDoc& document, std::span<const std::uint8_t> snapshot);
