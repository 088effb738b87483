#pragma once

#include "chart/DC.h"

#include <span>
#include <vector>

// The parts of polylines that can reach a rectangle, before they go to a device that clips
// to it: every segment that meets the rectangle (border included) is kept as it is, with
// the segments on either side of it; the others are dropped and a polyline is split where
// they were. The device then strokes the same pixels inside its clip as it would for the
// whole polylines, as long as the rectangle given here is the clip widened by what a
// stroke reaches past its line: a kept segment keeps its ends and the joins at them, and
// only the ends of a kept stretch, which lie outside, may be drawn as polyline ends are.
//
// points and runs are as PolyPolyline takes them; the result replaces keptPoints and
// keptRuns.
void CullPolylines(std::span<const PagePoint> points, std::span<const int> runs,
                   const PageRect& box, std::vector<PagePoint>& keptPoints,
                   std::vector<int>& keptRuns);
