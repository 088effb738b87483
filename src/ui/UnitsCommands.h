#pragma once

#include "thermo/DisplayUnits.h"

#include <QObject>

#include <functional>
#include <vector>

class CPsycharDoc;
class QAction;
class QActionGroup;
class QMenu;

// View > Units: the unit system every document window shows and takes values in. The
// choice is the user's, not a document's: it is kept in the profile (Settings/DisplayUnits,
// "si", "si-g", "ip" or "ip-lb") and applies to every open document and to each one opened or
// made later. Documents keep their SI values; saved files do not depend on it.
class CUnitsCommands : public QObject {
    Q_OBJECT
public:
    // openDocuments gives the documents the choice applies to at once.
    CUnitsCommands(QObject* parent, std::function<std::vector<CPsycharDoc*>()> openDocuments);

    // Adds the Units submenu, one checkable item per unit system, to the menu.
    void AddMenu(QMenu* menu);

    UnitSystem GetUnits() const { return units; }
    // Shows every open document in the units, keeps them in the profile, checks the item.
    void Choose(UnitSystem chosen);
    // A document joining the editor shows the chosen units.
    void ApplyTo(CPsycharDoc& document) const;

    QAction* ItemOf(UnitSystem system) const;

private:
    std::function<std::vector<CPsycharDoc*>()> openDocuments;
    UnitSystem units;
    QActionGroup* items;
};

// The unit system kept in the profile; SI when none was chosen or the name is unknown.
UnitSystem LoadDisplayUnits();
void SaveDisplayUnits(UnitSystem units);
