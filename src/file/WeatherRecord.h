#pragma once

#include "archive/ExtensionBlock.h"

#include <vector>

class ArchiveReader;
class CPsycharDoc;

// The extension record of the hourly weather data a document shows: present only when the
// document holds weather data. Body: a 2-byte flags word (bit 0 set: hidden on the chart),
// the source's name, the location's city, country and WMO number (texts) and its latitude,
// longitude, time zone and elevation (doubles), the count of hours, then per hour 20
// bytes: the year (2 bytes, two's complement), month, day and hour packed as 4, 5 and 5
// bits of a 2-byte word (month << 10 | day << 5 | hour), x and h (doubles).

void WriteWeatherRecord(const CPsycharDoc& document, std::vector<ExtensionRecord>& records);
// Takes the weather data into the document; false for a body with more hours than a
// weather file may hold, or an hour whose time or state is not one (the record is then
// dropped whole).
bool ReadWeatherRecord(CPsycharDoc& document, ArchiveReader& body);
// Removes the document's weather data.
void ClearWeatherRecord(CPsycharDoc& document);
