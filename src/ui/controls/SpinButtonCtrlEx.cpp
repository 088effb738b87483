#include "ui/controls/SpinButtonCtrlEx.h"

#include "ui/controls/HelpRequest.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A held arrow steps again after this pause, then at the faster rate.
constexpr int repeatDelayMs = 400;
constexpr int repeatIntervalMs = 60;

} // namespace

CSpinButtonCtrlEx::CSpinButtonCtrlEx(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(&repeatTimer, &QTimer::timeout, this, &CSpinButtonCtrlEx::RepeatStep);
}

void CSpinButtonCtrlEx::SetRange(int lowerEnd, int upperEnd) {
    lower = lowerEnd;
    upper = upperEnd;
    SetPos(position);
}

void CSpinButtonCtrlEx::SetPos(int newPosition) {
    position = std::clamp(newPosition, std::min(lower, upper), std::max(lower, upper));
}

QSize CSpinButtonCtrlEx::sizeHint() const {
    return QSize(16, 22);
}

QSize CSpinButtonCtrlEx::minimumSizeHint() const {
    return QSize(12, 14);
}

bool CSpinButtonCtrlEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QWidget::event(event);
}

QRect CSpinButtonCtrlEx::ArrowRect(Arrow arrow) const {
    const int half = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), half)
                              : QRect(0, half, width(), height() - half);
}

void CSpinButtonCtrlEx::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = ArrowRect(arrow);
        const bool atEnd = position == (arrow == Arrow::Up ? upper : lower);
        if (atEnd)
            button.state &= ~QStyle::State_Enabled;
        button.state |= pressed == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        if (!button.rect.contains(mapFromGlobal(QCursor::pos())))
            button.state &= ~QStyle::State_MouseOver;
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, button);
        button.rect = button.rect.adjusted(3, 2, -3, -2);
        painter.drawPrimitive(arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp
                                                 : QStyle::PE_IndicatorArrowDown,
                              button);
    }
}

void CSpinButtonCtrlEx::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    pressed = ArrowRect(Arrow::Up).contains(point)     ? Arrow::Up
              : ArrowRect(Arrow::Down).contains(point) ? Arrow::Down
                                                       : Arrow::None;
    if (pressed == Arrow::None)
        return;
    Step(pressed);
    repeatTimer.start(repeatDelayMs);
    update();
}

void CSpinButtonCtrlEx::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    repeatTimer.stop();
    pressed = Arrow::None;
    update();
}

void CSpinButtonCtrlEx::keyPressEvent(QKeyEvent* event) {
    const Arrow arrow = ArrowOfKey(event->key());
    if (arrow == Arrow::None)
        QWidget::keyPressEvent(event);
    else
        Step(arrow, StepsOfKey(event->key()));
}

CSpinButtonCtrlEx::Arrow CSpinButtonCtrlEx::ArrowOfKey(int key) const {
    switch (key) {
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    case Qt::Key_PageUp:
        return pageStep > 0 ? Arrow::Up : Arrow::None;
    case Qt::Key_PageDown:
        return pageStep > 0 ? Arrow::Down : Arrow::None;
    default:
        return Arrow::None;
    }
}

int CSpinButtonCtrlEx::StepsOfKey(int key) const {
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown ? pageStep : 1;
}

void CSpinButtonCtrlEx::SetBuddy(QWidget* edit) {
    if (buddy)
        buddy->removeEventFilter(this);
    buddy = edit;
    if (buddy)
        buddy->installEventFilter(this);
}

bool CSpinButtonCtrlEx::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Arrow arrow = ArrowOfKey(key->key());
        if (arrow != Arrow::None && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Step(arrow, StepsOfKey(key->key()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrlEx::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    Step(delta > 0 ? Arrow::Up : Arrow::Down);
    event->accept();
}

void CSpinButtonCtrlEx::Step(Arrow arrow, int steps) {
    const int target = arrow == Arrow::Up ? upper : lower;
    if (position == target)
        return;
    position =
        target > position ? std::min(position + steps, target) : std::max(position - steps, target);
    update();
    emit positionChanged(position);
}

void CSpinButtonCtrlEx::RepeatStep() {
    if (pressed == Arrow::None || !ArrowRect(pressed).contains(mapFromGlobal(QCursor::pos()))) {
        repeatTimer.stop();
        return;
    }
    repeatTimer.setInterval(repeatIntervalMs);
    Step(pressed);
}
