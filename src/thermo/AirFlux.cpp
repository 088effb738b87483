#include "thermo/AirFlux.h"

double MoistAirFlux(double dryAirFlux, double x) {
    return (1.0 + x) * dryAirFlux;
}

double VolumeFlux(double dryAirFlux, double x, double v) {
    return VolumeFluxOfMoistAir(MoistAirFlux(dryAirFlux, x), v);
}

double VolumeFluxOfMoistAir(double moistAirFlux, double v) {
    return moistAirFlux * v;
}

double DryAirFluxOfMoistAir(double moistAirFlux, double x) {
    return moistAirFlux / (1.0 + x);
}

double DryAirFluxOfVolume(double volumeFlux, double x, double v) {
    return volumeFlux / (1.0 + x) / v;
}

double MoistAirFluxOfVolume(double volumeFlux, double v) {
    return volumeFlux / v;
}
