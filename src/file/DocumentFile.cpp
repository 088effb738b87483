#include "file/DocumentFile.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ProcessType.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"
#include "file/InputFile.h"
#include "file/NonFiniteValue.h"
#include "file/OutputFile.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <cerrno>
#include <utility>

namespace {

DocumentFileError Error(DocumentFileError::Kind kind, int messageId) {
    return {kind, LoadString(messageId)};
}

DocumentFileError FileError(DocumentFileError::Kind kind, int messageId,
                            const std::filesystem::path& path) {
    return {kind, FormatMessage(messageId, {path.string()})};
}

OpenedDocument Failed(DocumentFileError error) {
    OpenedDocument result;
    result.error = std::move(error);
    return result;
}

// --- Processes dropped by the open step ---

DroppedObject Describe(const CAirProcess& process, AttachRefusal reason) {
    std::string points = process.GetLoadedStartName() + "->" + process.GetLoadedEndName();
    if (process.GetLoadedType() == static_cast<std::int32_t>(ProcessType::Mixing))
        points += "<-" + process.GetLoadedSecondName();
    const CObjectLayer* layer = process.GetLayer();
    return {layer ? layer->GetName() : std::string(), process.GetName(), std::move(points), reason};
}

} // namespace

DocumentFileError ReadFailureError(const FileFailure& failure, const std::filesystem::path& path) {
    using Kind = DocumentFileError::Kind;
    switch (failure.kind) {
    case FileFailure::Kind::TooLarge:
        return FileError(Kind::FileTooLarge, IDS_FILE_TOO_LARGE, path);
    case FileFailure::Kind::NotRegularFile:
    case FileFailure::Kind::DanglingLink:
        return FileError(Kind::FileOpenError, IDS_FILE_OPEN_ERROR, path);
    case FileFailure::Kind::System:
        break;
    }
    switch (failure.error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(Kind::FileNotFound, IDS_FILE_NOT_FOUND, path);
    case EACCES:
    case EPERM:
        return FileError(Kind::AccessDenied, IDS_FILE_ACCESS_DENIED, path);
    default:
        return FileError(Kind::FileOpenError, IDS_FILE_OPEN_ERROR, path);
    }
}

DocumentFileError WriteFailureError(const FileFailure& failure, const std::filesystem::path& path) {
    using Kind = DocumentFileError::Kind;
    switch (failure.kind) {
    case FileFailure::Kind::NotRegularFile:
        return FileError(Kind::NotRegularFile, IDS_FILE_NOT_REGULAR, path);
    case FileFailure::Kind::DanglingLink:
        return FileError(Kind::NotRegularFile, IDS_FILE_DANGLING_LINK, path);
    case FileFailure::Kind::TooLarge:
    case FileFailure::Kind::System:
        break;
    }
    switch (failure.error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(Kind::AccessDenied, IDS_FILE_ACCESS_DENIED, path);
    case ENOSPC:
    case EDQUOT:
        return FileError(Kind::DiskFull, IDS_FILE_DISK_FULL, path);
    default:
        return FileError(Kind::WriteError, IDS_FILE_WRITE_ERROR, path);
    }
}

const char* DropReasonName(AttachRefusal reason) {
    switch (reason) {
    case AttachRefusal::UnknownType:
        return "unknownType";
    case AttachRefusal::PointNotFound:
        return "pointNotFound";
    case AttachRefusal::PointTaken:
        return "pointTaken";
    case AttachRefusal::ClosesLoop:
        return "closesLoop";
    }
    return "";
}

OpenedDocument MakeOpenedDocument(DocumentStreamContents contents) {
    OpenedDocument result;
    result.document = std::make_unique<CPsycharDoc>();
    result.document->OpenDocument(contents.settings, std::move(contents.activeLayerName),
                                  std::move(contents.layers),
                                  [&result](const CAirProcess& process, AttachRefusal reason) {
                                      result.dropped.push_back(Describe(process, reason));
                                  });
    result.repaired = RepairUnusableValues(*result.document);
    std::vector<RepairedValue> droppedRecords =
        TakeExtensionRecords(*result.document, contents.extensionRecords);
    if (contents.droppedExtensionBytes)
        result.repaired.push_back(
            ExtensionDropped("extension block", *contents.droppedExtensionBytes));
    result.repaired.insert(result.repaired.end(), droppedRecords.begin(), droppedRecords.end());
    return result;
}

OpenedDocument ReadDocumentBytes(std::span<const std::uint8_t> bytes) {
    // Reading constructs points, which count in pointCounter; a failed read leaves the
    // counter as it was.
    const int counterBefore = pointCounter;
    try {
        return MakeOpenedDocument(ReadDocumentStream(bytes));
    } catch (const ArchiveError& error) {
        pointCounter = counterBefore;
        if (error.GetKind() == ArchiveError::Kind::UnexpectedFormat)
            return Failed(
                Error(DocumentFileError::Kind::UnexpectedFormat, IDS_UNEXPECTED_FILE_FORMAT));
        return Failed(Error(DocumentFileError::Kind::OpenFailed, IDS_FAILED_TO_OPEN_DOC));
    } catch (const std::exception&) {
        // Out of memory, or a check of an object of the stream.
        pointCounter = counterBefore;
        return Failed(Error(DocumentFileError::Kind::OpenFailed, IDS_FAILED_TO_OPEN_DOC));
    }
}

OpenedDocument OpenDocumentFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (const std::optional<FileFailure> failure =
            ReadRegularFile(path, maxDocumentFileSize, bytes))
        return Failed(ReadFailureError(*failure, path));
    OpenedDocument result = ReadDocumentBytes(bytes);
    if (result.document) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        result.document->SetPathName(error ? path.string() : absolute.string());
        result.document->SetTitle(path.stem().string());
    }
    return result;
}

std::optional<DocumentFileError> SaveDocumentFile(const CPsycharDoc& document,
                                                  const std::filesystem::path& path) {
    if (const std::optional<NonFiniteValue> value = FindNonFiniteValue(document))
        return DocumentFileError{
            DocumentFileError::Kind::NonFiniteValue,
            FormatMessage(IDS_NON_FINITE_VALUE, {value->name, value->layer, value->field})};
    std::vector<std::uint8_t> bytes;
    try {
        bytes = WriteDocumentStream(document);
    } catch (const std::exception&) {
        return Error(DocumentFileError::Kind::SaveFailed, IDS_FAILED_TO_SAVE_DOC);
    }
    if (const std::optional<FileFailure> failure = WriteFileAtomically(path, bytes))
        return WriteFailureError(*failure, path);
    return std::nullopt;
}
