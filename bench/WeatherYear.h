#pragma once

// A year of hourly weather with a daily and a yearly swing, as an EPW file with the fields
// of a real one and the dates of its calendar: the input of the weather benchmarks.
#include <cmath>
#include <cstdio>
#include <string>

inline std::string EpwYear() {
    std::string text = "LOCATION,Bench,,XX,made,100000,50.0,20.0,1.0,200.0\n";
    for (int i = 0; i < 7; ++i)
        text += "HEADER LINE,0\n";
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    int firstDayOfMonth = 0;
    char line[256];
    for (int hour = 0; hour < 8760; ++hour) {
        const int dayOfYear = hour / 24;
        if (dayOfYear == firstDayOfMonth + monthDays[month])
            firstDayOfMonth += monthDays[month++];
        const double t =
            8 - 12 * std::cos(2 * M_PI * hour / 8760) - 5 * std::cos(2 * M_PI * hour / 24);
        const double tDew = t - 3 - 3 * std::sin(hour * 0.37);
        std::snprintf(
            line, sizeof line,
            "1999,%d,%d,%d,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,%.1f,%.1f,%d,"
            "%d,0,0,315,0,0,0,0,0,0,0,200,3.1,5,5,16.1,1200,9,999999999,0,0.14,0,88,"
            "0.0,0.0,0.0\n",
            month + 1, dayOfYear - firstDayOfMonth + 1, hour % 24 + 1, t, tDew, 70,
            98000 + hour % 500);
        text += line;
    }
    return text;
}
