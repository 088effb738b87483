#pragma once

#include <QSlider>

// A slider, horizontal unless told otherwise. F1 and a right click show its help.
class CSliderCtrlEx : public QSlider {
    Q_OBJECT
public:
    explicit CSliderCtrlEx(QWidget* parent = nullptr);
    explicit CSliderCtrlEx(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
