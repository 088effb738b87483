#pragma once

// A point of the h-x chart: humidity ratio x in kg/kg, specific enthalpy h in kJ/kg of dry
// air.
struct ChartState {
    double x = 0.0;
    double h = 0.0;
};
