#pragma once

#include <QIcon>

// The program's pictures, drawn as SVG and built into the program, as icons that render
// sharply at every size and screen resolution, greyed and faint when disabled. An index or
// id outside the documented ones gives a null icon.

// The parameter image list of the points tree and the point panel: 0 layer, 1 air point,
// then the parameters of a point in tree order: 2 pressure, 3 dry-bulb temperature,
// 4 relative humidity, 5 humidity ratio, 6 enthalpy, 7 specific volume, 8 density,
// 9 dew point, 10 wet-bulb temperature, 11 vapour pressure, 12 saturation humidity
// ratio, 13 fog content, 14 dry-air mass flux, 15 moist-air mass flux, 16 volume flux,
// 17 air state; 18 a zone.
constexpr int parameterIconCount = 19;
QIcon ParameterIcon(int index);

// The process list's row images by layer colour (CAirProcess::ListImage): 0 black (any
// colour without an image of its own), 1 to 15 the colours 800000, 008000, 808000,
// 000080, 800080, 008080, 808080, C0C0C0, FF0000, 00FF00, FFFF00, 0000FF, FF00FF, 00FFFF,
// FFFFFF (RGB).
constexpr int processImageCount = 16;
QIcon ProcessImage(int index);

// The point panel's state icon by the air state: 1 water fog, 2 ice fog; unsaturated air
// (0) has none.
QIcon StateIcon(int airState);

// The toolbar image of a command: New, Open, Save, Print, Copy, Select object, Zoom in,
// Zoom out, Fit page, New layer, Layers, Show new point, New point, Edit point, Heating,
// Cooling, Spraying, Steam injection, Mixing, Polytropic, Room process, Fan, Heat recovery,
// Delete, Chart style, Toggle units, Information, About and What's this (ID_FILE_NEW, ...
// in resources/StringIds.h).
QIcon ToolbarIcon(int commandId);

QIcon ApplicationIcon();
