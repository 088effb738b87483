#include "document/ChartSettingsRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"

namespace {

struct FieldWriter {
    ArchiveWriter& archive;

    void operator()(const char*, std::int32_t value) const { archive.WriteInt32(value); }
    void operator()(const char*, COLORREF value) const {
        archive.WriteInt32(static_cast<std::int32_t>(value));
    }
    void operator()(const char*, double value) const { archive.WriteDouble(value); }
    void operator()(const char*, std::uint16_t value) const { archive.WriteUInt16(value); }
};

struct FieldReader {
    ArchiveReader& archive;

    void operator()(const char*, std::int32_t& value) const { value = archive.ReadInt32(); }
    void operator()(const char*, COLORREF& value) const {
        value = static_cast<COLORREF>(archive.ReadInt32());
    }
    void operator()(const char*, double& value) const { value = archive.ReadDouble(); }
    void operator()(const char*, std::uint16_t& value) const { value = archive.ReadUInt16(); }
};

} // namespace

void WriteChartSettingsRecord(ArchiveWriter& archive, const ChartSettings& settings) {
    ForEachSavedField(settings, FieldWriter{archive});
}

void ReadChartSettingsRecord(ArchiveReader& archive, ChartSettings& settings) {
    // The whole record or nothing: a short stream changes no field.
    if (archive.GetRemaining() < chartSettingsRecordSize)
        throw ArchiveError(ArchiveError::Kind::UnexpectedFormat, "stream ends early");
    ForEachSavedField(settings, FieldReader{archive});
}
