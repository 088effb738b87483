#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class CAir;
class CPsycharDoc;
struct WeatherData;
struct Zone;

// The names of the zones holding the state (x in kg/kg, h in kJ/kg), of every user layer
// the document shows, in layer and zone order: what the point panel lists for the state
// under the pointer or the selected point.
std::vector<std::string> ZonesContaining(const CPsycharDoc& document, double x, double h);
// The zones themselves, in the same order.
std::vector<const Zone*> ZonesHolding(const CPsycharDoc& document, double x, double h);

// The hours of weather data whose state lies in a zone, and the hours the data holds.
struct ZoneHours {
    std::size_t inside = 0;
    std::size_t total = 0;
    // inside over total in percent; 0 without hours.
    double Share() const { return total == 0 ? 0.0 : 100.0 * inside / total; }
};

// Counts the hours of the weather whose state (x, h) the zone holds under the model.
ZoneHours HoursInside(const Zone& zone, const CAir& model, const WeatherData& weather);

// "<inside> h of <total> h of weather data inside (<share> %)" in the interface language,
// the share with one decimal.
std::string ZoneHoursText(const ZoneHours& hours);

// The document's weather hours inside the zone, under the chart's model; none without
// weather data in the document.
std::optional<ZoneHours> DocumentHoursInside(const CPsycharDoc& document, const Zone& zone);

// What a zone's tooltip says: its name, and on a second line the document's weather hours
// inside it (ZoneHoursText) when the document has weather data.
std::string ZoneTipText(const CPsycharDoc& document, const Zone& zone);
