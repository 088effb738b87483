#pragma once

#include "ShownMainFrame.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/CommandSet.h"
#include "ui/PsycharView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

// The commands that open one of the program's own dialogs or questions (the file and print
// dialogs and the help window are Qt's). Edit point comes first, while its point is
// selected.
inline constexpr int dialogCommands[] = {
    ID_EDIT_POINT, ID_NEW_POINT,      ID_NEW_LAYER,    ID_LAYERS,   ID_INFORMATION,
    ID_OPTIONS,    ID_HEATING,        ID_COOLING,      ID_SPRAYING, ID_STEAM_INJECTION,
    ID_MIXING,     ID_POLYTROPIC,     ID_ROOM_PROCESS, ID_FAN,      ID_HEAT_RECOVERY,
    ID_APP_ABOUT,  ID_EDIT_CLEAR_ALL,
};

// The main window with one chart window whose document has the point "A", selected.
struct EditorWithPoint {
    EditorWithPoint() : shown(QSize(1200, 800)), child(shown.frame.NewDocument()) {
        CPsycharDoc& document = child->GetDocument();
        CAirPoint* point = document.AddPoint(0.008, 40.5, "A", {});
        document.UpdateAllViews(nullptr, HINT_REBUILD);
        child->GetChartView()->GetInteraction().OnSelectObject();
        document.ToggleSelection(point);
        shown.frame.UpdateCommandStates();
    }
    ~EditorWithPoint() { child->GetDocument().SetModifiedFlag(false); }

    ShownMainFrame shown;
    CChildFrame* child;
};

// Runs each of dialogCommands and lets read look at the modal window it opens, which is
// then closed without a change. Returns the commands that opened none.
inline QStringList ReadCommandDialogs(CMainFrame& frame,
                                      const std::function<void(int command, QDialog&)>& read) {
    QStringList withoutWindow;
    for (const int command : dialogCommands) {
        QAction* action = frame.GetCommands().Get(command);
        bool opened = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            opened = true;
            read(command, *dialog);
            dialog->reject();
        });
        poll.start();
        if (action->isEnabled())
            action->trigger();
        if (!opened)
            withoutWindow.append(action->text());
    }
    return withoutWindow;
}
