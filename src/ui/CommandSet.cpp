#include "ui/CommandSet.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/Icons.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QWidget>

namespace {

// A key with modifiers, as QKeySequence takes it.
QKeySequence Key(Qt::KeyboardModifiers modifiers, Qt::Key key) {
    return QKeySequence(QKeyCombination(modifiers, key));
}

// The halves of a "prompt\ntooltip" entry.
QString EntryPart(int commandId, int part) {
    const QString entry = QString::fromStdString(LoadString(commandId));
    const QStringList parts = entry.split(QLatin1Char('\n'));
    return part < parts.size() ? parts[part] : QString();
}

} // namespace

CCommandSet::CCommandSet(QWidget* parent) : QObject(parent), owner(parent) {
    const auto ctrl = Qt::ControlModifier;
    const auto alt = Qt::AltModifier;
    const auto shift = Qt::ShiftModifier;
    const auto none = Qt::NoModifier;
    const auto ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;

    // File
    Add(ID_FILE_NEW, QT_TR_NOOP("&New\tCtrl+N"), {Key(ctrl, Qt::Key_N)});
    Add(ID_FILE_OPEN, QT_TR_NOOP("&Open...\tCtrl+O"), {Key(ctrl, Qt::Key_O)});
    Add(ID_FILE_CLOSE, QT_TR_NOOP("&Close"));
    Add(ID_FILE_SAVE, QT_TR_NOOP("&Save\tCtrl+S"), {Key(ctrl, Qt::Key_S)});
    Add(ID_FILE_SAVE_AS, QT_TR_NOOP("Sa&ve as..."));
    Add(ID_FILE_EXPORT, QT_TR_NOOP("Expor&t..."));
    Add(ID_FILE_PRINT, QT_TR_NOOP("&Print...\tCtrl+P"), {Key(ctrl, Qt::Key_P)});
    Add(ID_FILE_PRINT_PREVIEW, QT_TR_NOOP("P&rint preview"));
    Add(ID_FILE_PRINT_SETUP, QT_TR_NOOP("Page set&up..."));
    Add(ID_APP_EXIT, QT_TR_NOOP("&Exit"));
    // Edit
    Add(ID_EDIT_UNDO, QT_TR_NOOP("&Undo\tCtrl+Z"), {Key(ctrl, Qt::Key_Z)});
    Add(ID_EDIT_REDO, QT_TR_NOOP("&Redo\tCtrl+Y"),
        {Key(ctrl, Qt::Key_Y), Key(ctrl | shift, Qt::Key_Z)});
    Add(ID_EDIT_COPY, QT_TR_NOOP("&Copy\tCtrl+C"),
        {Key(ctrl, Qt::Key_C), Key(ctrl, Qt::Key_Insert)});
    Add(ID_DELETE, QT_TR_NOOP("&Delete\tDelete"), {Key(none, Qt::Key_Delete)});
    Add(ID_EDIT_CLEAR_ALL, QT_TR_NOOP("Delete &All\tCtrl+Delete"), {Key(ctrl, Qt::Key_Delete)});
    Add(ID_LAYERS, QT_TR_NOOP("&Layers...\tCtrl+R"), {Key(ctrl, Qt::Key_R)});
    Add(ID_EDIT_POINT, QT_TR_NOOP("Air &Point...\tCtrl+K"), {Key(ctrl, Qt::Key_K)});
    Add(ID_SELECT_OBJECT, QT_TR_NOOP("&Select object\tEsc"), {Key(none, Qt::Key_Escape)});
    // View
    Add(ID_VIEW_TOOLBAR, QT_TR_NOOP("&Toolbar"));
    Add(ID_VIEW_STATUS_BAR, QT_TR_NOOP("&Status bar"));
    // X11 reports the keypad's plus and minus without the keypad modifier, so Ctrl++ and
    // Ctrl+- catch them there; Ctrl+= is Ctrl++ without Shift on most layouts.
    Add(ID_ZOOM_IN, QT_TR_NOOP("&Zoom in\tCtrl+NUM+"),
        {Key(ctrlKeypad, Qt::Key_Plus), Key(ctrl, Qt::Key_Plus), Key(ctrl, Qt::Key_Equal)});
    Add(ID_ZOOM_OUT, QT_TR_NOOP("Z&oom out\tCtrl+NUM-"),
        {Key(ctrlKeypad, Qt::Key_Minus), Key(ctrl, Qt::Key_Minus)});
    Add(ID_FIT_PAGE, QT_TR_NOOP("&Fit to window\tCtrl+F"), {Key(ctrl, Qt::Key_F)});
    Add(ID_INFORMATION, QT_TR_NOOP("&Information...\tCtrl+I"), {Key(ctrl, Qt::Key_I)});
    Add(ID_TOGGLE_UNITS, QT_TR_NOOP("Change &units\tCtrl+U"), {Key(ctrl, Qt::Key_U)});
    Add(ID_CHART_STYLE, QT_TR_NOOP("&Chart style\tF2"), {Key(none, Qt::Key_F2)});
    Add(ID_OPTIONS, QT_TR_NOOP("&Options...\tCtrl+E"), {Key(ctrl, Qt::Key_E)});
    // Insert
    Add(ID_NEW_LAYER, QT_TR_NOOP("&Layer...\tAlt+L"), {Key(alt, Qt::Key_L)});
    Add(ID_SHOW_NEW_POINT, QT_TR_NOOP("&Show\tAlt+S"), {Key(alt, Qt::Key_S)});
    Add(ID_NEW_POINT, QT_TR_NOOP("&Parameters...\tAlt+P"), {Key(alt, Qt::Key_P)});
    Add(ID_HEATING, QT_TR_NOOP("&Heating\tAlt+O"), {Key(alt, Qt::Key_O)});
    Add(ID_COOLING, QT_TR_NOOP("&Cooling\tAlt+C"), {Key(alt, Qt::Key_C)});
    Add(ID_SPRAYING, QT_TR_NOOP("&Spraying\tAlt+Z"), {Key(alt, Qt::Key_Z)});
    Add(ID_STEAM_INJECTION, QT_TR_NOOP("S&team injection\tAlt+N"), {Key(alt, Qt::Key_N)});
    Add(ID_MIXING, QT_TR_NOOP("&Mixing\tAlt+M"), {Key(alt, Qt::Key_M)});
    // The item shows Alt+P, but that key belongs to New point by parameters.
    Add(ID_POLYTROPIC, QT_TR_NOOP("&Polytropic\tAlt+P"));
    Add(ID_ROOM_PROCESS, QT_TR_NOOP("&Room process\tAlt+R"), {Key(alt, Qt::Key_R)});
    Add(ID_FAN, QT_TR_NOOP("&Fan..."));
    Add(ID_HEAT_RECOVERY, QT_TR_NOOP("Heat reco&very..."));
    // Window
    Add(ID_WINDOW_NEW, QT_TR_NOOP("&New Window"));
    Add(ID_WINDOW_CASCADE, QT_TR_NOOP("&Cascade"));
    Add(ID_WINDOW_TILE_HORZ, QT_TR_NOOP("Tile &horizontal"));
    Add(ID_WINDOW_TILE_VERT, QT_TR_NOOP("Tile &vertically"));
    Add(ID_WINDOW_ARRANGE, QT_TR_NOOP("&Arrange icons"));
    // Help
    Add(ID_HELP_FINDER, QT_TR_NOOP("&Contents"));
    Add(ID_CONTEXT_HELP, QT_TR_NOOP("What's this ?"), {Key(shift, Qt::Key_F1)});
    Add(ID_APP_ABOUT, QT_TR_NOOP("&About Psychar"));
    // Keys without a menu item.
    Add(ID_HELP, QT_TR_NOOP("Help"), {Key(none, Qt::Key_F1)});
    Add(ID_NEXT_PANE, QT_TR_NOOP("Next pane"), {Key(none, Qt::Key_F6)});
    Add(ID_PREV_PANE, QT_TR_NOOP("Previous pane"), {Key(shift, Qt::Key_F6)});

    for (const int checkable :
         {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_ZOOM_IN, ID_ZOOM_OUT, ID_SELECT_OBJECT,
          ID_SHOW_NEW_POINT, ID_TOGGLE_UNITS, ID_CHART_STYLE, ID_HEATING, ID_COOLING, ID_SPRAYING,
          ID_STEAM_INJECTION, ID_MIXING, ID_POLYTROPIC, ID_ROOM_PROCESS, ID_FAN, ID_HEAT_RECOVERY})
        actions.at(checkable)->setCheckable(true);
}

QAction* CCommandSet::Get(int commandId) const {
    const auto found = actions.find(commandId);
    return found == actions.end() ? nullptr : found->second;
}

QString CCommandSet::Prompt(int commandId) {
    return EntryPart(commandId, 0);
}

QString CCommandSet::ToolTip(int commandId) {
    return EntryPart(commandId, 1);
}

QAction* CCommandSet::Add(int commandId, const char* menuText, const QList<QKeySequence>& keys) {
    auto* action = new QAction(QCoreApplication::translate("CCommandSet", menuText), owner);
    action->setData(commandId);
    action->setStatusTip(Prompt(commandId));
    action->setWhatsThis(Prompt(commandId));
    const QString tip = ToolTip(commandId);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    action->setIcon(ToolbarIcon(commandId));
    // Menus show the key after the tab of the text; the icon belongs to the toolbar only.
    action->setIconVisibleInMenu(false);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    // The owner window holds every action, so that its keys work whichever menu is shown.
    owner->addAction(action);
    actions.emplace(commandId, action);
    return action;
}
