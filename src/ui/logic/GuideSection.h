#pragma once

#include "document/ProcessType.h"
#include "ui/logic/ZoomModel.h"

#include <string>

class ChartTool;

// The section of the user guide (its anchor) that F1 opens in a chart window: the one about
// what the mouse does there now, the zoom view's while it has a zoom tool.
std::string GuideSectionOf(ZoomTool zoomTool, const ChartTool& tool);

// The section about a kind of process; the overview of the kinds for a number that is no
// kind.
std::string ProcessKindSection(ProcessType type);
