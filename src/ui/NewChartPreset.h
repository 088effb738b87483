#pragma once

#include "chart/ChartPresets.h"

// The chart range new documents start with, kept in the profile (Settings/NewChartPreset,
// the preset's number); the full chart when none was chosen or the number is unknown.
ChartPreset LoadNewChartPreset();
void SaveNewChartPreset(ChartPreset preset);
