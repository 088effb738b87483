#pragma once

#include <QCursor>

// The cursors of the zoom tools, our own drawings: a magnifying glass with a plus (zoom
// in) or a minus (zoom out), its hot spot at the centre of the lens.
QCursor ZoomInCursor();
QCursor ZoomOutCursor();
