#include "ui/SplashWnd.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

bool CSplashWnd::splashEnabled = true;
QPointer<CSplashWnd> CSplashWnd::splashWindow;

void CSplashWnd::EnableSplash(bool enable) {
    splashEnabled = enable;
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    if (!splashEnabled || splashWindow)
        return;
    splashWindow = new CSplashWnd(parent);
}

CSplashWnd* CSplashWnd::GetSplashWindow() {
    return splashWindow.data();
}

CSplashWnd::CSplashWnd(QWidget* ownerWindow)
    : QWidget(ownerWindow, Qt::SplashScreen | Qt::FramelessWindowHint), owner(ownerWindow),
      picture(DrawPicture()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(picture.size());
    setCursor(Qt::ArrowCursor);
    CentreOverOwner();
    qApp->installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, &CSplashWnd::HideSplash);
    timer.setSingleShot(true);
    timer.start(displayMilliseconds);
    show();
    repaint();
}

CSplashWnd::~CSplashWnd() {
    qApp->removeEventFilter(this);
}

void CSplashWnd::HideSplash() {
    qApp->removeEventFilter(this);
    timer.stop();
    close();
    if (owner)
        owner->repaint();
}

void CSplashWnd::CentreOverOwner() {
    const QRect area = owner ? owner->frameGeometry() : QRect(QPoint(0, 0), size());
    move(area.center() - rect().center());
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager maximizes the main window after the splash came up.
        if (watched == owner)
            CentreOverOwner();
        return false;
    case QEvent::ShortcutOverride:
        // Accepted here, a key is offered to no shortcut; its key press hides the splash.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplash();
        return true;
    default:
        return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

QPixmap CSplashWnd::DrawPicture() {
    QPixmap pixmap(pictureWidth, pictureHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, pictureHeight);
    sky.setColorAt(0.0, QColor(235, 243, 252));
    sky.setColorAt(1.0, QColor(176, 204, 234));
    painter.fillRect(pixmap.rect(), sky);

    // A small h-x chart: oblique isotherms and a saturation curve rising to the right.
    const QRectF chart(236, 40, 194, 200);
    painter.setPen(QPen(QColor(120, 150, 190), 1));
    for (int line = 0; line <= 8; ++line) {
        const double y = chart.bottom() - line * chart.height() / 8;
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y - 40));
    }
    QPainterPath saturation;
    for (int step = 0; step <= 40; ++step) {
        const double t = step / 40.0;
        const QPointF point(chart.left() + t * chart.width(),
                            chart.bottom() - chart.height() * (1.0 - std::exp(-3.0 * t)));
        if (step == 0)
            saturation.moveTo(point);
        else
            saturation.lineTo(point);
    }
    painter.setPen(QPen(QColor(0, 70, 160), 3));
    painter.drawPath(saturation);

    painter.setPen(QColor(0, 40, 110));
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(48);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(24, 40, 300, 70), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Psychar"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(18);
    painter.setFont(subtitle);
    painter.drawText(QRectF(26, 110, 260, 60), Qt::AlignLeft | Qt::TextWordWrap,
                     QString::fromStdString(LoadString(IDS_PSYCHROMETRIC_CHART)) +
                         QStringLiteral(" h-x"));
    subtitle.setPixelSize(14);
    painter.setFont(subtitle);
    painter.drawText(QRectF(26, pictureHeight - 50, 300, 30), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Calorix"));
    painter.setPen(QPen(QColor(0, 40, 110), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, pictureWidth - 1, pictureHeight - 1));
    painter.end();
    return pixmap;
}
