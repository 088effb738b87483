#pragma once

#include "document/AttachRefusal.h"
#include "file/DocumentStream.h"
#include "file/FileFailure.h"
#include "file/ValueRepair.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CPsycharDoc;

// Opening and saving chart document files (.hxc).
//
// Opening reads the whole file into memory, reads the stream into a fresh document and
// makes it whole (system layers and objects rebuilt when missing, a user layer made active,
// processes that cannot be linked dropped, values the calculations cannot use replaced by
// the defaults of RepairUnusableValues); the document is handed over only then, so a
// failed open leaves nothing behind. Saving writes the stream through an OutputFile (a
// temporary file beside the target, flushed to the disk and renamed over the target), so
// a failed save leaves the previous file as it was.

// Larger files are refused before they are read.
constexpr std::uintmax_t maxDocumentFileSize = 256u * 1024u * 1024u;

// Why an open or a save failed, with the message for the user in the current language
// (the file's path in place of %1 where the text takes it).
struct DocumentFileError {
    enum class Kind {
        UnexpectedFormat, // "Unexpected file format.": early end, unknown class, class name
                          // of 64 or more characters, reference to an index not yet read,
                          // schema the class does not read
        OpenFailed,       // "Failed to open document.": any other reading error, a settings
                          // record outside the limits of SettingsLimits.h, more than
                          // maxDocumentObjects objects
        FileNotFound,     // the file or a folder of its path does not exist
        AccessDenied,     // no permission to read (saving: to write the file or its folder)
        FileOpenError,    // any other reason the file cannot be opened or read
        FileTooLarge,     // more than maxDocumentFileSize bytes
        SaveFailed,       // "Failed to save document.": the stream could not be built
        WriteError,       // the temporary file could not be written, flushed or renamed
        DiskFull,         // no space left (or over the quota)
        NotRegularFile,   // saving: the path names a folder, a device, a pipe, a socket or a
                          // link to nothing, which is left as it is
        NonFiniteValue,   // saving: a point or process holds a value without a finite
                          // number; the message names the object, its layer and the field
    };
    Kind kind;
    std::string message;
};

// The error an open (ReadFailureError) or a save (WriteFailureError) reports for a file
// that could not be read or written, naming the path.
DocumentFileError ReadFailureError(const FileFailure& failure, const std::filesystem::path& path);
DocumentFileError WriteFailureError(const FileFailure& failure, const std::filesystem::path& path);

// A process dropped while making an opened document whole.
struct DroppedObject {
    std::string layer;    // name of the layer it was on
    std::string name;     // object name: the type name of the process
    std::string points;   // the point names read: "start->end", or "start->end<-second"
    AttachRefusal reason; // why the process could not be linked when it was attached
};

// "unknownType", "pointNotFound", "pointTaken" or "closesLoop".
const char* DropReasonName(AttachRefusal reason);

// The outcome of an open: the document, what was dropped and what was repaired, or the
// error.
struct OpenedDocument {
    std::unique_ptr<CPsycharDoc> document; // none when the open failed
    std::vector<DroppedObject> dropped;
    std::vector<RepairedValue> repaired;
    std::optional<DocumentFileError> error;
};

// Makes a document of what a stream held with the document's open step (system objects
// found or rebuilt, settings pushed, every object of every user layer attached, every
// process that could not be linked removed, unusable values repaired, the extension
// records taken) and lists the processes it removed and the values it repaired; an
// extension block or record that could not be taken is listed among the repaired values
// (ExtensionDropped), after the values.
OpenedDocument MakeOpenedDocument(DocumentStreamContents contents);

// Reads a stream held in memory into a new document (ReadDocumentStream, then
// MakeOpenedDocument). Every failure is an error of kind UnexpectedFormat or OpenFailed.
OpenedDocument ReadDocumentBytes(std::span<const std::uint8_t> bytes);

// Opens the file: its bytes as ReadDocumentBytes reads them. The document is named as an
// editor window shows an opened file: its path name is the absolute path, its title the
// file's name without the extension. It is not marked modified.
OpenedDocument OpenDocumentFile(const std::filesystem::path& path);

// Saves the document's stream to the file through an OutputFile: atomically, an existing
// file keeping its permissions, a symbolic link written through to the file it names, and
// a target that is no regular file refused. A document holding a value without a finite
// number (FindNonFiniteValue) is refused before anything is written. The document is not
// changed: the caller takes
// the new path and clears the modified flag on success. Returns the error, or nothing when
// the file was written.
std::optional<DocumentFileError> SaveDocumentFile(const CPsycharDoc& document,
                                                  const std::filesystem::path& path);
