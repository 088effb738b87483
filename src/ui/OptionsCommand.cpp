#include "ui/OptionsCommand.h"

#include "ui/DocumentHistory.h"
#include "ui/dialogs/OptionsTabDlg.h"

void RunOptionsSheet(CPsycharDoc& document, QWidget* parent) {
    COptionsTabDlg sheet(document, &DocumentHistory::Of(document), parent);
    sheet.exec();
}
