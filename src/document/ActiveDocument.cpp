#include "document/ActiveDocument.h"

namespace {

CPsycharDoc* activeChartDocument = nullptr;

} // namespace

CPsycharDoc* GetActiveChartDocument() {
    return activeChartDocument;
}

void SetActiveChartDocument(CPsycharDoc* document) {
    activeChartDocument = document;
}
