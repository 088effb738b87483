#include "ui/dialogs/DialogHelp.h"

#include "ui/controls/HelpRequest.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

namespace {

class ControlHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        return control && HandleHelpEvent(control, event, ContextMenuHelp::Popup);
    }
};

ControlHelpFilter& Filter() {
    static auto* filter = new ControlHelpFilter(QCoreApplication::instance());
    return *filter;
}

} // namespace

void EnableControlHelp(QWidget* control, int controlId) {
    SetControlId(control, controlId);
    control->installEventFilter(&Filter());
}
