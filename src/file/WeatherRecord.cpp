#include "file/WeatherRecord.h"

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "document/PsycharDoc.h"
#include "file/ExtensionRecords.h"
#include "file/WeatherReader.h"

#include <cmath>

namespace {

constexpr std::uint16_t hiddenFlag = 1;
constexpr std::size_t bytesPerHour = 20;

std::uint16_t PackedTime(const WeatherHour& hour) {
    return static_cast<std::uint16_t>(hour.month << 10 | hour.day << 5 | hour.hour);
}

bool ValidHour(const WeatherHour& hour) {
    return hour.month >= 1 && hour.month <= 12 && hour.day >= 1 && hour.day <= 31 &&
           hour.hour <= 24 && std::isfinite(hour.x) && hour.x >= 0 && std::isfinite(hour.h);
}

} // namespace

void WriteWeatherRecord(const CPsycharDoc& document, std::vector<ExtensionRecord>& records) {
    if (!document.weather)
        return;
    const WeatherData& weather = *document.weather;
    ArchiveWriter body;
    body.WriteUInt16(document.weatherShown ? 0 : hiddenFlag);
    body.WriteString(weather.name);
    body.WriteString(weather.location.city);
    body.WriteString(weather.location.country);
    body.WriteString(weather.location.wmo);
    body.WriteDouble(weather.location.latitude);
    body.WriteDouble(weather.location.longitude);
    body.WriteDouble(weather.location.timeZone);
    body.WriteDouble(weather.location.elevation);
    body.WriteCount(static_cast<std::uint32_t>(weather.hours.size()));
    for (const WeatherHour& hour : weather.hours) {
        body.WriteUInt16(static_cast<std::uint16_t>(hour.year));
        body.WriteUInt16(PackedTime(hour));
        body.WriteDouble(hour.x);
        body.WriteDouble(hour.h);
    }
    records.push_back(MakeExtensionRecord(ExtensionKind::Weather, body));
}

bool ReadWeatherRecord(CPsycharDoc& document, ArchiveReader& body) {
    const std::uint16_t flags = body.ReadUInt16();
    WeatherData weather;
    weather.name = body.ReadString();
    weather.location.city = body.ReadString();
    weather.location.country = body.ReadString();
    weather.location.wmo = body.ReadString();
    weather.location.latitude = body.ReadDouble();
    weather.location.longitude = body.ReadDouble();
    weather.location.timeZone = body.ReadDouble();
    weather.location.elevation = body.ReadDouble();
    const std::uint32_t count = body.ReadCount();
    if (count == 0 || count > maxWeatherHours || body.GetRemaining() < count * bytesPerHour)
        return false;
    weather.hours.resize(count);
    for (WeatherHour& hour : weather.hours) {
        hour.year = static_cast<std::int16_t>(body.ReadUInt16());
        const std::uint16_t time = body.ReadUInt16();
        hour.month = static_cast<std::uint8_t>(time >> 10);
        hour.day = static_cast<std::uint8_t>(time >> 5 & 31);
        hour.hour = static_cast<std::uint8_t>(time & 31);
        hour.x = body.ReadDouble();
        hour.h = body.ReadDouble();
        if (!ValidHour(hour))
            return false;
    }
    document.weather = std::move(weather);
    document.weatherShown = (flags & hiddenFlag) == 0;
    return true;
}

void ClearWeatherRecord(CPsycharDoc& document) {
    document.weather.reset();
    document.weatherShown = true;
}
