#pragma once

class CPsycharDoc;
class QWidget;

// The Options command: the options sheet of the document's chart settings, run over the
// parent. Each apply is one step of the document's undo history.
void RunOptionsSheet(CPsycharDoc& document, QWidget* parent);
