#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where a year of weather was recorded, as a weather file's header names it. Numbers the
// file does not give are 0; texts it does not give are empty.
struct WeatherLocation {
    std::string city;
    std::string country;
    std::string wmo;      // the station's WMO number, as written
    double latitude = 0;  // degrees, north positive
    double longitude = 0; // degrees, east positive
    double timeZone = 0;  // hours from UTC
    double elevation = 0; // m above sea level
};

// One hour of weather: its time as the file gives it and its state on the chart.
struct WeatherHour {
    std::int16_t year = 0;
    std::uint8_t month = 0; // 1..12
    std::uint8_t day = 0;   // 1..31
    std::uint8_t hour = 0;  // 1..24 (the hour ending at that time)
    double x = 0;           // kg/kg
    double h = 0;           // kJ/kg
};

// The hourly weather a chart shows: the source's name (its file name), its location and
// its hours in the order of the file.
struct WeatherData {
    std::string name;
    WeatherLocation location;
    std::vector<WeatherHour> hours;
};

// The point a document marks as the outdoor air of its unit: the name of its user layer and
// its own name there. The report gives the annual energy of the chain that starts there over
// the weather data.
struct OutdoorAirMark {
    std::string layer;
    std::string point;
    bool operator==(const OutdoorAirMark&) const = default;
};
