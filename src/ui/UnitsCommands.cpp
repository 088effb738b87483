#include "ui/UnitsCommands.h"

#include "document/PsycharDoc.h"
#include "ui/Profile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <utility>

namespace {

const QString displayUnitsKey = QStringLiteral("Settings/DisplayUnits");

struct UnitsItem {
    UnitSystem system;
    const char* text;
    const char* prompt;
};
const UnitsItem unitsItems[] = {
    {UnitSystem::SI, QT_TRANSLATE_NOOP("CUnitsCommands", "&SI (°C, kg/kg, kJ/kg)"),
     QT_TRANSLATE_NOOP("CUnitsCommands", "Shows and takes values in SI units")},
    {UnitSystem::SIGramsPerKilogram,
     QT_TRANSLATE_NOOP("CUnitsCommands", "SI with humidity ratio in &g/kg"),
     QT_TRANSLATE_NOOP("CUnitsCommands",
                       "Shows and takes values in SI units, humidity ratios in g/kg")},
    {UnitSystem::InchPound, QT_TRANSLATE_NOOP("CUnitsCommands", "&Inch-pound (°F, gr/lb, Btu/lb)"),
     QT_TRANSLATE_NOOP("CUnitsCommands", "Shows and takes values in inch-pound units")},
    {UnitSystem::InchPoundPoundsPerPound,
     QT_TRANSLATE_NOOP("CUnitsCommands", "Inch-pound with humidity ratio in &lb/lb"),
     QT_TRANSLATE_NOOP("CUnitsCommands",
                       "Shows and takes values in inch-pound units, humidity ratios in lb/lb")},
};

} // namespace

UnitSystem LoadDisplayUnits() {
    const std::string name = Profile().value(displayUnitsKey).toString().toStdString();
    return UnitSystemFromName(name).value_or(UnitSystem::SI);
}

void SaveDisplayUnits(UnitSystem units) {
    Profile().setValue(displayUnitsKey, QString::fromLatin1(UnitSystemName(units)));
}

CUnitsCommands::CUnitsCommands(QObject* parent,
                               std::function<std::vector<CPsycharDoc*>()> openDocuments)
    : QObject(parent), openDocuments(std::move(openDocuments)), units(LoadDisplayUnits()),
      items(new QActionGroup(this)) {
    items->setExclusive(true);
    for (const UnitsItem& item : unitsItems) {
        auto* action = new QAction(tr(item.text), items);
        action->setStatusTip(tr(item.prompt));
        action->setCheckable(true);
        action->setChecked(item.system == units);
        action->setData(static_cast<int>(item.system));
        connect(action, &QAction::triggered, this,
                [this, system = item.system] { Choose(system); });
    }
}

void CUnitsCommands::AddMenu(QMenu* menu) {
    QMenu* submenu = menu->addMenu(tr("U&nits"));
    submenu->setObjectName(QStringLiteral("unitsMenu"));
    submenu->addActions(items->actions());
}

void CUnitsCommands::Choose(UnitSystem chosen) {
    units = chosen;
    SaveDisplayUnits(chosen);
    ItemOf(chosen)->setChecked(true);
    for (CPsycharDoc* document : openDocuments())
        document->SetDisplayUnits(chosen);
}

void CUnitsCommands::ApplyTo(CPsycharDoc& document) const {
    document.SetDisplayUnits(units);
}

QAction* CUnitsCommands::ItemOf(UnitSystem system) const {
    for (QAction* action : items->actions())
        if (action->data().toInt() == static_cast<int>(system))
            return action;
    return nullptr;
}
