#include "document/ZoneMembership.h"

#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"

std::vector<const Zone*> ZonesHolding(const CPsycharDoc& document, double x, double h) {
    std::vector<const Zone*> zones;
    const CAir model = ZoneModel(document.settings.pointSettings);
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem() || !document.ShowsUserLayer(*layer))
            continue;
        for (const Zone& zone : layer->GetZones())
            if (zone.Contains(model, x, h))
                zones.push_back(&zone);
    }
    return zones;
}

std::vector<std::string> ZonesContaining(const CPsycharDoc& document, double x, double h) {
    std::vector<std::string> names;
    for (const Zone* zone : ZonesHolding(document, x, h))
        names.push_back(zone->name);
    return names;
}

ZoneHours HoursInside(const Zone& zone, const CAir& model, const WeatherData& weather) {
    ZoneHours hours;
    hours.total = weather.hours.size();
    for (const WeatherHour& hour : weather.hours)
        if (zone.Contains(model, hour.x, hour.h))
            ++hours.inside;
    return hours;
}

std::optional<ZoneHours> DocumentHoursInside(const CPsycharDoc& document, const Zone& zone) {
    if (!document.weather)
        return std::nullopt;
    return HoursInside(zone, ZoneModel(document.settings.pointSettings), *document.weather);
}

std::string ZoneHoursText(const ZoneHours& hours) {
    return FormatMessage(IDS_ZONE_WEATHER_HOURS,
                         {std::to_string(hours.inside), std::to_string(hours.total),
                          FormatNumber("%.1f", hours.Share())});
}

std::string ZoneTipText(const CPsycharDoc& document, const Zone& zone) {
    std::string text = zone.name;
    if (const std::optional<ZoneHours> hours = DocumentHoursInside(document, zone))
        text += "\n" + ZoneHoursText(*hours);
    return text;
}
