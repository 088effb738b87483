#include "cli/GuiSession.h"

#include <QGuiApplication>

namespace {

// QGuiApplication keeps references to its arguments for its whole life.
int argumentCount = 1;
char programName[] = "psychar-cli";
char* arguments[] = {programName, nullptr};

// The handler the session replaced, which still prints critical and fatal messages.
QtMessageHandler passOnHandler = nullptr;

void DropNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && passOnHandler != nullptr)
        passOnHandler(type, context, message);
}

} // namespace

GuiSession::GuiSession() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler_ = qInstallMessageHandler(DropNotes);
    passOnHandler = previousHandler_;
    application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
}

GuiSession::~GuiSession() {
    if (!application_)
        return;
    application_.reset();
    qInstallMessageHandler(previousHandler_);
}
