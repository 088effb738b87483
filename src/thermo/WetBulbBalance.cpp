#include "thermo/WetBulbBalance.h"

#include "thermo/Air.h"

std::optional<double> HumidityRatioAtWetBulb(const CAir& air, double t, double tWetBulb, double p) {
    if (!(tWetBulb <= t))
        return std::nullopt;
    const double pw = air.SaturatedVapourPressure(tWetBulb);
    if (!(pw >= 0) || pw >= p)
        return std::nullopt;
    const double xs = CAir::epsilon * pw / (p - pw);
    const double hw = tWetBulb < 0 ? CAir::ci * tWetBulb - CAir::rm : CAir::cw * tWetBulb;
    const double x = (CAir::cpa * (tWetBulb - t) + xs * (CAir::r0 + CAir::cpv * tWetBulb - hw)) /
                     (CAir::r0 + CAir::cpv * t - hw);
    if (!(x >= 0))
        return std::nullopt;
    return x;
}
