#pragma once

#include "archive/ArchiveReader.h"
#include "archive/ExtensionBlock.h"
#include "chart/ChartSettings.h"
#include "document/Layer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPsycharDoc;

// The byte stream of a chart document (.hxc): the 250-byte settings record, the active
// layer's name as text, then the layer count and every layer as an object reference, each
// layer with its objects. Objects and class descriptions share one index counter. That is
// the classic stream; the extension block (archive/ExtensionBlock.h) follows it when the
// document holds anything the classic layout cannot (file/ExtensionRecords.h).
//
// Classes and the schemas they read: CLayer, CBackground, CChartArea, CAxis, CGridLines,
// CIsotherms, CIsohumes, CIsochores and CAirProcess schema 1 only; CAirPoint 1 and 2, and
// it writes 2.

// At most this many layers and objects are read from one stream. Every object in memory
// takes thirty to sixty times the bytes of its smallest stored form, so a file near the
// size limit of DocumentFile.h could otherwise take tens of gigabytes; a million objects is
// a hundred times the largest documents the editor is built for.
constexpr std::size_t maxDocumentObjects = 1000000;

// What a stream holds, read but not yet a document.
struct DocumentStreamContents {
    // The saved fields as read; the others at the defaults of a white window colour.
    ChartSettings settings{RGB(255, 255, 255)};
    std::string activeLayerName;
    // The layers in stream order; a "no object" entry of the list is left out.
    CLayerList layers;
    // The bytes of the classic stream, from the start to the end of the last layer.
    std::size_t classicLength = 0;
    // The records of the extension block; none when there is no block or it was dropped.
    std::vector<ExtensionRecord> extensionRecords;
    // The bytes of an extension block that could not be read and was dropped.
    std::optional<std::size_t> droppedExtensionBytes;
};

// The classes a chart document stream may hold.
std::vector<ArchiveClass> DocumentStreamClasses();

// The stream of the document as it is now, followed by its extension block when it needs
// one (MakeExtensionRecords): its settings, the name of its active layer (of
// the active layer itself, which a new document has too, else the name read from its
// file) and its layers. Every object writes what it holds: the diagram point the x and h
// of its moist-air state, which after a rebuild of the chart is the chart area's upper left
// corner, the last one the isochores evaluated.
std::vector<std::uint8_t> WriteDocumentStream(const CPsycharDoc& document);

// Reads a whole stream. Throws ArchiveError: UnexpectedFormat for an early end, an unknown
// class, a class name of 64 or more characters, a reference to an index not yet read, or a
// schema the class does not read; Failed for a settings record outside the limits of
// SettingsLimits.h or more than objectLimit layers and objects. Bytes after the last layer
// that begin an extension block are read as one, with at most objectLimit records; a block
// that cannot be read never fails the stream: it is dropped and its size given in
// droppedExtensionBytes. Any other bytes after the last layer are ignored.
DocumentStreamContents ReadDocumentStream(std::span<const std::uint8_t> bytes,
                                          std::size_t objectLimit = maxDocumentObjects);
