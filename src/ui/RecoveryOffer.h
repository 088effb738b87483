#pragma once

#include "ui/RecoveryStore.h"

#include <functional>
#include <optional>
#include <vector>

class CAutosave;
class CMainFrame;

// For each left-over, in order, whether the user wants it restored; nothing for "Later".
using AskRestore = std::function<std::optional<std::vector<bool>>(
    const std::vector<CRecoveryStore::LeftOver>& leftOvers)>;

// The offer at start-up of the work that runs which did not end cleanly left behind.
// Recovery files that cannot be read are reported and kept aside. The readable ones are
// listed (CRecoveryDlg, unless ask answers in its place): a restored document opens
// modified, with an empty history, titled after its own file (whose path it keeps, so that
// Save writes it there) or, never saved, with its title unless an open document has it, and
// gets its recovery file of this run at once (a window showing its file unmodified closes;
// for one with changes of its own the user chooses which to keep, and the other goes); a
// declined one is discarded; "Later" keeps them all for the next start. An untouched new document
// the program started with makes way for the restored ones. Returns the number restored.
int OfferRecovery(CMainFrame& frame, CRecoveryStore& store, CAutosave& autosave,
                  const AskRestore& ask = {});
