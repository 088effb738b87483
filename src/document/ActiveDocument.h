#pragma once

class CPsycharDoc;

// The chart document of the window the user works in, or none (no active child window, or
// one that shows another kind of document); callers then do nothing. The editor points it
// at the active window's document; it does not own it.
CPsycharDoc* GetActiveChartDocument();
void SetActiveChartDocument(CPsycharDoc* document);
