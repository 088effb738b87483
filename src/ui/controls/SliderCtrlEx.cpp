#include "ui/controls/SliderCtrlEx.h"

#include "ui/controls/HelpRequest.h"

CSliderCtrlEx::CSliderCtrlEx(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

CSliderCtrlEx::CSliderCtrlEx(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {}

bool CSliderCtrlEx::event(QEvent* event) {
    return HandleHelpEvent(this, event, ContextMenuHelp::Popup) || QSlider::event(event);
}
