#pragma once

#include "document/TreeItem.h"

class CAirPoint;
class CGrphObj;
class CPointsTreeView;

// The rows of the points tree, made from the model: an entry per point under its layer's
// entry, and the point's sixteen parameter entries (images 2 to 17) under it.

// The parameter entries under a point's tree entry.
constexpr int parameterEntryCount = 16;

// A point gets its entry (image 1) under its layer's, with the parameter entries unless
// the tree defers them, and the tree scrolls to it; returns 1. Other objects have no entry
// and return 1 as well; without a tree, 0.
int FillInfo(CGrphObj& object, CPointsTreeView* view);
// Formats the point's texts and inserts the sixteen parameter entries under its entry.
void InsertParameterEntries(CAirPoint& point, CPointsTreeView* view);
// Formats the texts again and replaces the point's parameter entries (or leaves them to the
// tree until it opens the point). 0 without a tree or an entry of the point.
int UpdateTreeEntry(CAirPoint& point, CPointsTreeView* view);
