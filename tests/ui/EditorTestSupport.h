#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <memory>

// Answers the next message box the program shows with the given button and keeps its
// text. The box is found when it is shown modally; a box that never comes leaves `shown`
// false.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) : button_(button) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool shown = false;
    QString text;
    QMessageBox::StandardButtons buttons;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer_.stop();
        shown = true;
        text = box->text();
        buttons = box->standardButtons();
        box->button(button_)->click();
    }

    QMessageBox::StandardButton button_;
    QTimer timer_;
};

// The profile of the tests lives apart from the user's.
inline void UseTestProfile() {
    QStandardPaths::setTestModeEnabled(true);
}

// The titles of a main window's menus, in the menu bar's order.
inline QStringList MenuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    return titles;
}
