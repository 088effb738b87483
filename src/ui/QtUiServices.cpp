#include "ui/QtUiServices.h"

#include "document/WindowColor.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer ToAnswer(int button, MessageButtons buttons) {
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        break;
    }
    // The box was closed without a button (Esc, the close box): the answer that changes
    // nothing.
    switch (buttons) {
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

} // namespace

CQtUiServices::CQtUiServices() : previous(GetUiServices()), previousWindowColor(WindowColor()) {
    SetUiServices(this);
    TakePaletteColor();
}

CQtUiServices::~CQtUiServices() {
    SetWindowColor(previousWindowColor);
    SetUiServices(previous);
}

void CQtUiServices::SetMainWindow(QWidget* window, QStatusBar* bar) {
    mainWindow = window;
    statusBar = bar;
}

MessageAnswer CQtUiServices::ShowMessage(std::string_view text, MessageButtons buttons,
                                         MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(LoadString(IDS_APP_TITLE)),
                    ToQString(text), ToQtButtons(buttons), mainWindow.data());
    return ToAnswer(box.exec(), buttons);
}

void CQtUiServices::SetStatusMessage(std::string_view text) {
    if (!statusBar)
        return;
    if (text.empty())
        statusBar->clearMessage();
    else
        statusBar->showMessage(ToQString(text));
}

void CQtUiServices::TakePaletteColor() {
    const QColor color = QApplication::palette().color(QPalette::Base);
    SetWindowColor(RGB(color.red(), color.green(), color.blue()));
}
