#include "chart/StateRanges.h"

#include "thermo/Air.h"

void SetPointRanges(CAir& air, double pressure) {
    air.SetRanges(pressure, pointHumidityRatioRange.low, pointHumidityRatioRange.high,
                  pointTemperatureRange.low, pointTemperatureRange.high);
}
