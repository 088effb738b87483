#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Closes the next modal dialog of the given type that the program shows: first lets the
// test look at it, then accepts or rejects it. A dialog that never comes leaves `shown`
// false. The test looks once the dialog is the active window: the platform activates a
// window some events after showing it, and until then no control has the focus, so Tab
// and the boxes that follow the one being typed into would act otherwise than for a user.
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
        dialog->activateWindow();
        // Not QTest::qWaitForWindowActive: a dialog's window counts as active already while
        // its parent window is.
        if (!QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
            QTest::qFail("the dialog shown never became the active window", __FILE__, __LINE__);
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
