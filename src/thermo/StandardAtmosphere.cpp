#include "thermo/StandardAtmosphere.h"

#include <cmath>

double StandardAtmospherePressure(double z) {
    return 101325.0 * std::pow(1.0 - 2.25577e-5 * z, 5.2559);
}
