#include "document/StateInput.h"

#include "chart/StateRanges.h"
#include "thermo/Air.h"

#include <cmath>

ChartState StateFromInput(const CAir& air, const StateInput& input) {
    switch (input.given) {
    case StateInput::Given::TemperatureAndHumidity: {
        const double phi = input.phi / 100.0;
        return {air.HumidityRatio(input.t, phi), air.EnthalpyAtPhi(input.t, phi)};
    }
    case StateInput::Given::TemperatureAndHumidityRatio:
        return {input.x, air.EnthalpyAt(input.x, input.t)};
    case StateInput::Given::HumidityRatioAndEnthalpy:
        break;
    }
    return {input.x, input.h};
}

StateInputFault CheckPointInput(const CAir& air, const StateInput& input) {
    using Given = StateInput::Given;
    if (input.given != Given::HumidityRatioAndEnthalpy && !pointTemperatureRange.Contains(input.t))
        return StateInputFault::Temperature;
    if (input.given == Given::TemperatureAndHumidity && !relativeHumidityRange.Contains(input.phi))
        return StateInputFault::RelativeHumidity;
    if (input.given != Given::TemperatureAndHumidity && !pointHumidityRatioRange.Contains(input.x))
        return StateInputFault::HumidityRatio;
    const ChartState state = StateFromInput(air, input);
    if (input.given == Given::HumidityRatioAndEnthalpy) {
        CAir check;
        SetPointRanges(check, air.pressure);
        check.SetSaturationOverIce(air.SaturationOverIce());
        check.SetXH(state.x, state.h);
        if (!pointTemperatureRange.Contains(check.t))
            return StateInputFault::StateTemperature;
    }
    if (!std::isfinite(state.x) || !std::isfinite(state.h))
        return StateInputFault::NoFiniteState;
    return StateInputFault::None;
}
