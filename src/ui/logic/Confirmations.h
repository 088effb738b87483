#pragma once

class CPsycharDoc;

// The questions the editor asks before a document operation that removes more than the user
// pointed at. Without anyone to ask the answer is no, so nothing is removed.

// Before Delete: asks whether to go on when the selection takes processes with it (OK or
// Cancel); true at once when it takes none.
bool ConfirmDeleteSelected(const CPsycharDoc& document);
// Before Erase All: asks whether to delete every object (Yes or No).
bool ConfirmEraseAll();
