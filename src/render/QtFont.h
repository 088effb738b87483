#pragma once

#include "chart/DC.h"

#include <QFont>
#include <QString>

#include <string_view>

// The Windows face names the chart uses, resolved to the faces installed here: "Arial" and
// "Arial CE" to Arial, or to its metric twin Liberation Sans where Arial is missing;
// "Courier New" to Courier New, or to its twin Liberation Mono; "MS Sans Serif" to the
// system's user-interface font. Any other name is passed on to Qt's own font matching.
QString ResolveFontFace(std::string_view face);

// The Qt font for a font description on a device with pixelsPerPageUnit device pixels per
// page unit vertically. The height keeps its GDI meaning: a positive height is the cell
// (ascent + descent), a negative one the character height (the em); 0 asks for the default
// size, taken as a 10-point character height at the device's deviceDpiY. Like GDI, the size
// is rounded to whole device pixels, at least one.
// The character set is not needed: texts are Unicode.
QFont MakeQtFont(const Font& font, double pixelsPerPageUnit, int deviceDpiY);
