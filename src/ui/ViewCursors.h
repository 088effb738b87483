#pragma once

#include "ui/logic/ChartViewHost.h"

#include <QCursor>

// The chart view's pointer shapes, drawn by the program.
QCursor ChartViewCursor(ViewCursor cursor);
