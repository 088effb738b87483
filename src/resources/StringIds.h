#pragma once

// Ids of the string table entries (StringTable.h).
constexpr int IDS_NOT_SATURATED = 20023;
constexpr int IDS_FOG_WATER = 20024;
constexpr int IDS_FOG_RIME = 20025;
