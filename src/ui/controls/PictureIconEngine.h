#pragma once

#include <QIconEngine>
#include <QString>

// Draws one of the program's SVG pictures at any size and resolution. The disabled mode
// is the picture in grey at a fraction of its opacity, whatever the style would make of
// it, so that a disabled button never looks like a working one; the other modes draw it
// as it is.
class CPictureIconEngine : public QIconEngine {
public:
    // The opacity of a disabled picture, against the picture's own.
    static constexpr double disabledOpacity = 0.4;

    explicit CPictureIconEngine(const QString& resourcePath);

    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;

private:
    // The picture drawn into device pixels, from the shared pixmap cache when it is there.
    QPixmap Render(const QSize& devicePixels, QIcon::Mode mode) const;

    QString path;
};
