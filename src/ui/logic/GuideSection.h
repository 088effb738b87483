#pragma once

#include "ui/logic/ViewMode.h"
#include "ui/logic/ZoomModel.h"

#include <string>

// The section of the user guide (its anchor) that F1 opens in a chart window: the one about
// what the mouse does there now. pendingProcessType is the ProcessType of the process being
// prepared or drawn, read in the process modes only.
std::string GuideSectionOf(ViewMode mode, ZoomTool tool, int pendingProcessType);
