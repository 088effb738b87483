#include "ui/logic/PointParameterBoxes.h"

#include "resources/NumberFormat.h"
#include "thermo/AirFlux.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Fixed(int decimals, double value) {
    const std::string format = "%." + std::to_string(decimals) + "f";
    return FormatNumber(format.c_str(), value);
}

} // namespace

PointParameterBoxes::PointParameterBoxes(const PointSettings& pointSettings, UnitSystem shownUnits)
    : settings(pointSettings), units(shownUnits) {
    air.SetRanges(settings.pressure, settings.xMin, settings.xMax, settings.tMin, settings.tMax);
    air.SetSaturationOverIce(settings.saturationOverIce);
}

std::string PointParameterBoxes::RoundedDown(double value, int decimals) {
    if (!std::isfinite(value))
        return Fixed(decimals, value);
    const double scale = std::pow(10.0, decimals);
    // The largest multiple of the step that does not exceed the value. A value a few ulps
    // below a multiple (60 % read back from a state as 59.99999999) counts as that
    // multiple, so that a number the user typed is shown as typed.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(value));
    double steps = std::floor(value * scale);
    while ((steps + 1.0) / scale <= value + tolerance)
        steps += 1.0;
    while (steps / scale > value + tolerance)
        steps -= 1.0;
    return Fixed(decimals, steps / scale + 0.0);
}

std::optional<Quantity> PointParameterBoxes::ShownQuantity(Box box) const {
    const bool inchPound = IsInchPound(units);
    switch (box) {
    case Temperature:
        return inchPound ? std::optional(Quantity::Temperature) : std::nullopt;
    case RelativeHumidity:
        return std::nullopt;
    case HumidityRatio:
        return units != UnitSystem::SI ? std::optional(Quantity::HumidityRatio) : std::nullopt;
    case VolumeFlux:
        return inchPound ? std::optional(Quantity::VolumeFluxPerHour) : std::nullopt;
    case MoistFlux:
    case DryFlux:
        return inchPound ? std::optional(Quantity::MassFluxPerHour) : std::nullopt;
    }
    return std::nullopt;
}

double PointParameterBoxes::ToText(Box box, double value) const {
    const std::optional<Quantity> quantity = ShownQuantity(box);
    if (!quantity)
        return value;
    // The volume flux's value is per hour, the quantity's SI value per second.
    const double si = box == VolumeFlux ? value / 3600.0 : value;
    return ToShown(units, *quantity, si);
}

double PointParameterBoxes::FromText(Box box, double shown) const {
    const std::optional<Quantity> quantity = ShownQuantity(box);
    if (!quantity)
        return shown;
    const double si = FromShown(units, *quantity, shown);
    return box == VolumeFlux ? si * 3600.0 : si;
}

const char* PointParameterBoxes::UnitText(Box box) const {
    switch (box) {
    case Temperature:
        return UnitOf(units, Quantity::Temperature).text;
    case RelativeHumidity:
        return "%";
    case HumidityRatio:
        return UnitOf(units, Quantity::HumidityRatio).text;
    case VolumeFlux:
        return UnitOf(units, Quantity::VolumeFluxPerHour).text;
    case MoistFlux:
    case DryFlux:
        break;
    }
    return IsInchPound(units) ? UnitOf(units, Quantity::MassFluxPerHour).text
                              : UnitOf(units, Quantity::MassFluxPerSecond).text;
}

int PointParameterBoxes::TextDecimals(Box box, int decimals) const {
    if (box == HumidityRatio && units != UnitSystem::SI)
        return UnitOf(units, Quantity::HumidityRatio).decimals;
    return decimals;
}

void PointParameterBoxes::Open(Box box, double value, int decimals) {
    Entry& entry = boxes[box];
    entry.text = RoundedDown(ToText(box, value), TextDecimals(box, decimals));
    entry.openingText = entry.text;
    entry.writtenText = entry.text;
    entry.writtenValue = value;
}

std::optional<double> PointParameterBoxes::Read(Box box) const {
    const Entry& entry = boxes[box];
    const std::string& kept = keepUntyped ? entry.writtenText : entry.openingText;
    if (entry.text == kept && entry.writtenValue)
        return entry.writtenValue;
    const std::optional<double> shown = ParseNumber(entry.text);
    if (!shown)
        return std::nullopt;
    return FromText(box, *shown);
}

bool PointParameterBoxes::IsEnabled(Box box) const {
    switch (box) {
    case Temperature:
        return true;
    case RelativeHumidity:
        return humidityMode == ByRelativeHumidity;
    case HumidityRatio:
        return humidityMode == ByHumidityRatio;
    case VolumeFlux:
        return fluxMode == ByVolume;
    case MoistFlux:
        return fluxMode == ByMoistMass;
    case DryFlux:
        return fluxMode == ByDryMass;
    }
    return false;
}

void PointParameterBoxes::SetText(Box box, const std::string& text, bool focused) {
    boxes[box].text = text;
    boxes[box].typed = true;
    Recalculate(box, focused);
}

void PointParameterBoxes::Rewrite(Box box, double value, int decimals) {
    Entry& entry = boxes[box];
    entry.text = Fixed(TextDecimals(box, decimals), ToText(box, value));
    if (keepUntyped) {
        entry.writtenText = entry.text;
        entry.writtenValue = value;
    }
    Recalculate(box, false);
}

bool PointParameterBoxes::FluxesFrom(Box flux, double x, double v,
                                     std::array<double, 3>& fluxes) const {
    const std::optional<double> value = Read(flux);
    if (!value)
        return false;
    double& volume = fluxes[0];
    double& moist = fluxes[1];
    double& dry = fluxes[2];
    switch (flux) {
    // The volume flux is shown per hour, the mass fluxes per second.
    case VolumeFlux:
        volume = *value;
        moist = MoistAirFluxOfVolume(volume / 3600.0, v);
        dry = DryAirFluxOfVolume(volume / 3600.0, x, v);
        return true;
    case MoistFlux:
        moist = *value;
        dry = DryAirFluxOfMoistAir(moist, x);
        volume = VolumeFluxOfMoistAir(moist, v) * 3600.0;
        return true;
    case DryFlux:
        dry = *value;
        moist = MoistAirFlux(dry, x);
        volume = ::VolumeFlux(dry, x, v) * 3600.0;
        return true;
    default:
        return false;
    }
}

void PointParameterBoxes::Recalculate(Box box, bool rewrite) {
    const std::optional<double> t = Read(Temperature);
    switch (box) {
    case Temperature:
    case RelativeHumidity:
    case HumidityRatio: {
        if (!t)
            return;
        const bool fromPhi =
            box == RelativeHumidity || (box == Temperature && humidityMode == ByRelativeHumidity);
        double x = 0.0;
        double phi = 0.0;
        if (fromPhi) {
            const std::optional<double> given = Read(RelativeHumidity);
            if (!given)
                return;
            phi = *given;
            x = air.HumidityRatio(*t, phi / 100.0);
            air.SetXH(x, air.EnthalpyAt(x, *t));
        } else {
            const std::optional<double> given = Read(HumidityRatio);
            if (!given)
                return;
            x = *given;
            air.SetXH(x, air.EnthalpyAt(x, *t));
            phi = 100.0 * air.phi;
        }
        // The state the flux relations were fixed to is no longer the one the point gets.
        fixedFluxState.reset();
        // The fluxes follow the flux the mode selects; or, keeping what the user did not
        // type, the dry-air flux while no flux was typed.
        const Box given = keepUntyped && !FluxTyped()
                              ? DryFlux
                              : static_cast<Box>(static_cast<int>(VolumeFlux) + fluxMode);
        std::array<double, 3> fluxes{};
        const bool fluxesKnown = FluxesFrom(given, air.x, air.v, fluxes);
        if (!rewrite)
            return;
        // The texts are those of this step's values; the rewritten humidity box runs its
        // own step (the state then holds the value read back), the flux boxes change no
        // other text.
        if (box != RelativeHumidity)
            Rewrite(RelativeHumidity, phi, 0);
        if (box != HumidityRatio)
            Rewrite(HumidityRatio, x, 4);
        if (fluxesKnown)
            for (int i = 0; i < 3; ++i)
                Rewrite(static_cast<Box>(VolumeFlux + i), fluxes[i], 2);
        return;
    }
    case VolumeFlux:
    case MoistFlux:
    case DryFlux: {
        const double x = fixedFluxState ? fixedFluxState->x : air.x;
        const double v = fixedFluxState ? fixedFluxState->v : air.v;
        std::array<double, 3> fluxes{};
        if (!FluxesFrom(box, x, v, fluxes) || !rewrite)
            return;
        for (int i = 0; i < 3; ++i) {
            const Box other = static_cast<Box>(VolumeFlux + i);
            if (other != box)
                Rewrite(other, fluxes[i], 2);
        }
        return;
    }
    }
}
