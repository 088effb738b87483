#include "ui/controls/StaticEx.h"

#include "ui/controls/HelpRequest.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

CStaticEx::CStaticEx(QWidget* parent) : QLabel(parent) {}

CStaticEx::CStaticEx(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void CStaticEx::SetElided(int widest) {
    widestElided = widest;
    updateGeometry();
    update();
}

bool CStaticEx::IsElided() const {
    return widestElided > 0 &&
           fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

QSize CStaticEx::sizeHint() const {
    QSize size = QLabel::sizeHint();
    if (widestElided > 0)
        size.setWidth(std::min(size.width(), widestElided));
    return size;
}

QSize CStaticEx::minimumSizeHint() const {
    if (widestElided == 0)
        return QLabel::minimumSizeHint();
    return {0, QLabel::minimumSizeHint().height()};
}

bool CStaticEx::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && IsElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QLabel::event(event);
}

void CStaticEx::paintEvent(QPaintEvent* event) {
    if (!IsElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}
