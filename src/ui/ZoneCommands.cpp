#include "ui/ZoneCommands.h"

#include "document/PsycharDoc.h"
#include "document/ZoneEdits.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/DocumentHistory.h"
#include "ui/dialogs/ZoneDlg.h"
#include "ui/logic/ZoneDlgModel.h"

#include <QAction>

#include <utility>

CZoneCommands::CZoneCommands(QWidget* window, std::function<CPsycharDoc*()> activeDocument)
    : QObject(window), window(window), activeDocument(std::move(activeDocument)),
      insertItem(new QAction(tr("&Zone..."), this)), editItem(new QAction(tr("&Zone..."), this)) {
    runDialog = [this](CZoneDlgModel& model) {
        CZoneDlg dialog(model, this->window);
        return dialog.exec() == QDialog::Accepted;
    };
    insertItem->setObjectName(QStringLiteral("insertZone"));
    insertItem->setStatusTip(
        tr("Adds a zone to the chart: a comfort range, a data-centre envelope or bounds of "
           "your own"));
    editItem->setObjectName(QStringLiteral("editZone"));
    editItem->setStatusTip(tr("Changes the selected zone's bounds, name, colour or layer"));
    // What's This on a menu item tells what its status-bar prompt does.
    for (QAction* item : {insertItem, editItem})
        item->setWhatsThis(item->statusTip());
    connect(insertItem, &QAction::triggered, this, [this] {
        if (CPsycharDoc* document = this->activeDocument())
            NewZone(*document);
        UpdateStates(this->activeDocument());
    });
    connect(editItem, &QAction::triggered, this, [this] {
        CPsycharDoc* document = this->activeDocument();
        if (document != nullptr && document->GetSelectedZone())
            EditZone(*document, *document->GetSelectedZone());
        UpdateStates(this->activeDocument());
    });
}

void CZoneCommands::UpdateStates(const CPsycharDoc* document) {
    insertItem->setEnabled(document != nullptr);
    editItem->setEnabled(document != nullptr && document->GetSelectedZone() &&
                         FindZone(*document, *document->GetSelectedZone()) != nullptr);
}

bool CZoneCommands::NewZone(CPsycharDoc& document) {
    CZoneDlgModel model(document);
    if (!runDialog(model))
        return false;
    return model.Commit(document, &DocumentHistory::Of(document),
                        FormatMessage(IDS_EDIT_NEW_ZONE, {model.name}));
}

bool CZoneCommands::EditZone(CPsycharDoc& document, const ZonePlace& place) {
    const Zone* zone = FindZone(document, place);
    if (zone == nullptr)
        return false;
    const std::string label = FormatMessage(IDS_EDIT_ZONE, {zone->name});
    CZoneDlgModel model(document, place);
    if (!runDialog(model))
        return false;
    return model.Commit(document, &DocumentHistory::Of(document), label);
}
