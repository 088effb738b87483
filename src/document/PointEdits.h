#pragma once

#include "chart/DC.h"

#include <string>

class CAirPoint;
class CPsycharDoc;

// The document operations of a point the user moved or edited: the point's processes and
// their chains adapt, the document is marked modified and the views rebuild (HINT_POINT_EDITED).

// After a drag has left the point at its new state: UpdateLinked reshapes its processes.
void FinishPointMove(CPsycharDoc& document, CAirPoint& point);

// What the Edit Air Point dialog gives a point.
struct PointEdit {
    std::string name;
    double x = 0.0;          // kg/kg
    double h = 0.0;          // kJ/kg
    double dryAirFlux = 0.0; // kg/s
    COLORREF color = 0;
};

// Renames the point, moves it to (x, h) with its processes following, then gives it the
// dry-air flux and carries that along its chain as a flux the user set; the flux comes
// after the move, which may have carried a reshaped mixing's flux down to the point.
void EditPoint(CPsycharDoc& document, CAirPoint& point, const PointEdit& edit);

// Whether an edit may give the point the name: its own, or a name no other object of its
// layer has. Never an empty name, nor a point on no layer.
bool CanRenamePoint(const CAirPoint& point, const std::string& name);
