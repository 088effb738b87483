#pragma once

#include "document/ZonePlace.h"

#include <QObject>

#include <functional>

class CPsycharDoc;
class CZoneDlgModel;
class QAction;
class QWidget;

// The zones of a document in the editor: Insert > Zone... opens the Zone dialog on a new
// zone, Edit > Zone... (and a double click on a zone in the chart or the points tree) on
// the selected one; OK is one step of the document's history. Deleting a selected zone is
// the Delete command's.
class CZoneCommands : public QObject {
    Q_OBJECT
public:
    // activeDocument gives the document the items act on (none without a document window);
    // the dialog belongs to the window.
    CZoneCommands(QWidget* window, std::function<CPsycharDoc*()> activeDocument);

    QAction* InsertItem() const { return insertItem; }
    QAction* EditItem() const { return editItem; }

    // Insert is enabled with a document, Edit while a zone is selected.
    void UpdateStates(const CPsycharDoc* document);

    // The dialog on a new zone or on the zone at the place; whether OK changed the document.
    bool NewZone(CPsycharDoc& document);
    bool EditZone(CPsycharDoc& document, const ZonePlace& place);

    // Runs the dialog on the model; true on OK. Tests put their own in its place.
    std::function<bool(CZoneDlgModel& model)> runDialog;

private:
    QWidget* window;
    std::function<CPsycharDoc*()> activeDocument;
    QAction* insertItem;
    QAction* editItem;
};
