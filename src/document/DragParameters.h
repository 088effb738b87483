#pragma once

#include <string>

class CAirPoint;
class CAirProcess;

// After each TrackEnd of a process being created: moves the cursor point (the document's
// diagram point) to the process's end position, so that it holds the state read back from
// that page position (a humidity ratio below 0 read back as 0; after TrackEndAt the exact
// end state), writes the parameters the
// drag fixes for the type from that state and returns the status-bar text, in the current
// interface language. A mixing fixes nothing and gets an empty text.
//
// The chart view may already have moved the cursor point there to draw the cursor
// isolines; moving it again gives the same state. A number without a finite value (the
// direction of a vertical drag) reads "n/a" in the text.
std::string FixDragParameters(CAirProcess& process, CAirPoint& cursor);
