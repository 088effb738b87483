#include "ui/controls/ButtonEx.h"

#include "ui/controls/HelpRequest.h"

CButtonEx::CButtonEx(QWidget* parent) : QPushButton(parent) {}

CButtonEx::CButtonEx(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CButtonEx::SetColors(const QColor& background, const QColor& text) {
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Button, background);
        colors.setColor(group, QPalette::ButtonText, text);
    }
    setPalette(colors);
}

void CButtonEx::ResetColors() {
    setPalette(QPalette());
}

bool CButtonEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QPushButton::event(event);
}
