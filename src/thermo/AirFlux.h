#pragma once

// The relations between the fluxes of one moist-air state, with x its humidity ratio
// (kg/kg) and v its specific volume (m3 per kg of moist air, CAir::v). Mass fluxes are in
// kg/s, volume fluxes in m3/s; a caller that shows m3/h multiplies by 3600.
//
//   moist air = dry air x (1 + x)        volume = moist air x v

// Moist-air mass flux that carries dryAirFlux of dry air.
double MoistAirFlux(double dryAirFlux, double x);
// Volume flux of the moist air that carries dryAirFlux of dry air.
double VolumeFlux(double dryAirFlux, double x, double v);
// Volume flux of moistAirFlux of moist air.
double VolumeFluxOfMoistAir(double moistAirFlux, double v);
// Dry-air mass flux carried by moistAirFlux of moist air.
double DryAirFluxOfMoistAir(double moistAirFlux, double x);
// Dry-air mass flux carried by volumeFlux of moist air.
double DryAirFluxOfVolume(double volumeFlux, double x, double v);
// Moist-air mass flux of volumeFlux of moist air.
double MoistAirFluxOfVolume(double volumeFlux, double v);
