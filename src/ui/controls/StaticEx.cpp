#include "ui/controls/StaticEx.h"

#include "ui/controls/HelpRequest.h"

CStaticEx::CStaticEx(QWidget* parent) : QLabel(parent) {}

CStaticEx::CStaticEx(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool CStaticEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QLabel::event(event);
}
