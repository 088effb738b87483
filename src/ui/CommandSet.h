#pragma once

#include <QAction>
#include <QList>
#include <QObject>

#include <map>

// Framework commands that have no entry of their own in the string table.
constexpr int ID_HELP = 57670;      // F1: the help topic of the window
constexpr int ID_NEXT_PANE = 57680; // F6
constexpr int ID_PREV_PANE = 57681; // Shift+F6

// One action per command of the editor, shared by the menus, the toolbar and the keyboard:
// its menu text (translated; "\t" separates the key shown), its status-bar prompt and
// tooltip (the two halves of the command's string-table entry), and its accelerators.
// Every action starts disabled; the main frame enables what it can run.
class CCommandSet : public QObject {
    Q_OBJECT
public:
    // The actions are children of the parent widget, whose window receives their keys.
    explicit CCommandSet(QWidget* parent);

    // The action of a command id; none for an id the set does not hold.
    QAction* Get(int commandId) const;
    const std::map<int, QAction*>& GetAll() const { return actions; }

    // The status-bar prompt and the tooltip of a command from its string-table entry.
    static QString Prompt(int commandId);
    static QString ToolTip(int commandId);

private:
    QAction* Add(int commandId, const char* menuText, const QList<QKeySequence>& keys = {});

    QWidget* owner;
    std::map<int, QAction*> actions;
};
