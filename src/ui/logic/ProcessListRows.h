#pragma once

#include "ui/logic/ProcessListView.h"

class CAirProcess;
class CGrphObj;

// The rows of the process list, made from the model: one per process whose points are set.

// The row of a process in column order, from the texts BuildTexts made last.
CProcessListView::RowTexts ProcessRow(const CAirProcess& process);
// A process rebuilds its texts with its document's units and its row is appended; returns
// 1, or 0 for a process without its points. Other objects have no row and return 1; without
// a list, 0.
int FillList(CGrphObj& object, CProcessListView* view);
