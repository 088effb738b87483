#include "ui/MessageBoxWidth.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

namespace {

// The box takes its width from its layout, so the button row, which spans the whole box,
// carries the width the title needs.
void WidenForTitle(QMessageBox& box) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout())
        return;
    const QMargins margins = box.layout()->contentsMargins();
    buttons->setMinimumWidth(MessageBoxTitleWidth(box.windowTitle()) - margins.left() -
                             margins.right());
}

} // namespace

CMessageBoxWidth::CMessageBoxWidth() {
    QApplication::instance()->installEventFilter(this);
}

bool CMessageBoxWidth::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            WidenForTitle(*box);
    return false;
}

int MessageBoxTitleWidth(const QString& title) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    // The icon and three frame buttons are about as wide as the title bar is high, which is
    // about twice the font's height.
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}
