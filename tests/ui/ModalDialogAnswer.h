#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Closes the next modal dialog of the given type that the program shows: first lets the
// test look at it, then accepts or rejects it. A dialog that never comes leaves `shown`
// false.
template <typename Dialog> class ModalDialogAnswer {
public:
    ModalDialogAnswer(bool accept, std::function<void(Dialog&)> inspect = {})
        : accept_(accept), inspect_(std::move(inspect)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool shown = false;

private:
    void Poll() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer_.stop();
        shown = true;
        if (inspect_)
            inspect_(*dialog);
        if (accept_)
            dialog->accept();
        else
            dialog->reject();
    }

    bool accept_;
    std::function<void(Dialog&)> inspect_;
    QTimer timer_;
};
