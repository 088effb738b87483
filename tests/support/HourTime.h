#pragma once

#include <cstdio>
#include <string>

// The time of the i-th hour of a made-up weather file as a CSV file writes it
// ("2023-01-01 00"), counting from the first day of firstMonth on: a different time for every
// i, as the reader leaves out a time given twice. Its months have 28 days, so that every date
// is one of the calendar's.
inline std::string HourTime(int i, int firstMonth = 1) {
    constexpr int hoursAMonth = 28 * 24;
    const int month = firstMonth - 1 + i / hoursAMonth;
    char time[32];
    std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d", 2023 + month / 12, month % 12 + 1,
                  i % hoursAMonth / 24 + 1, i % 24);
    return time;
}
