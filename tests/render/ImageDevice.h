#pragma once

#include "render/QtDC.h"

#include <QImage>
#include <QPainter>

#include <memory>

// A QtDC painting a white image that shows a square page of `side` page units at `scale`
// pixels per page unit. Finish() ends the painting and hands the image over.
class ImageDevice {
public:
    explicit ImageDevice(int side = 300, double scale = 1.0,
                         QtDC::Branch branch = QtDC::Branch::Screen,
                         QImage::Format format = QImage::Format_RGB32)
        : image_(static_cast<int>(side * scale), static_cast<int>(side * scale), format) {
        image_.fill(Qt::white);
        Begin(side, branch);
    }
    // Paints over the given image (whose size sets the scale of a page of `side` units).
    ImageDevice(const QImage& image, int side, QtDC::Branch branch = QtDC::Branch::Screen)
        : image_(image) {
        Begin(side, branch);
    }
    ~ImageDevice() { Finish(); }

    QtDC& dc() { return *dc_; }
    const QImage& Finish() {
        dc_.reset();
        if (painter_.isActive())
            painter_.end();
        return image_;
    }

private:
    void Begin(int side, QtDC::Branch branch) {
        painter_.begin(&image_);
        dc_ = std::make_unique<QtDC>(painter_, QtDC::Resolution{96, 96},
                                     PageMapping({0, side, side, 0}, image_.rect()), branch);
    }

    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtDC> dc_;
};
