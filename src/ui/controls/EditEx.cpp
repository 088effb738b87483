#include "ui/controls/EditEx.h"

#include "resources/NumberFormat.h"
#include "ui/controls/HelpRequest.h"

#include <QKeyEvent>

namespace {

// A key event that types text rather than giving a keyboard command: no Ctrl or Meta held
// and only printable characters.
bool TypesCharacters(const QKeyEvent* event) {
    if (event->text().isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    for (const QChar character : event->text())
        if (!character.isPrint())
            return false;
    return true;
}

} // namespace

CEditEx::CEditEx(QWidget* parent)
    : QLineEdit(parent), filter(static_cast<char32_t>(::GetDecimalSeparator())) {}

QChar CEditEx::GetDecimalSeparator() const {
    return QChar(static_cast<char16_t>(filter.GetDecimalSeparator()));
}

void CEditEx::SetColors(const QColor& background, const QColor& text) {
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Base, background);
        colors.setColor(group, QPalette::Text, text);
    }
    setPalette(colors);
}

void CEditEx::ResetColors() {
    setPalette(QPalette());
}

bool CEditEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::EditMenu) || QLineEdit::event(event);
}

void CEditEx::keyPressEvent(QKeyEvent* event) {
    if (!filter.IsNumericOnly() || !TypesCharacters(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString typed;
    for (const char32_t character : event->text().toUcs4())
        if (const std::optional<char32_t> passed = filter.Filter(character))
            typed.append(QString::fromUcs4(&*passed, 1));
    if (typed.isEmpty()) {
        event->accept();
        return;
    }
    if (typed == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), typed,
                       event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}
