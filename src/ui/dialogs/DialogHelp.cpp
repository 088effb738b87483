#include "ui/dialogs/DialogHelp.h"

#include "ui/controls/HelpRequest.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace {

ContextMenuHelp ContextMenuHelpOf(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control))
        return ContextMenuHelp::EditMenu;
    if (qobject_cast<const QAbstractItemView*>(control))
        return ContextMenuHelp::Swallow;
    return ContextMenuHelp::Popup;
}

class ControlHelpFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        return control && HandleHelpEvent(control, event, ContextMenuHelpOf(control));
    }
};

ControlHelpFilter& Filter() {
    static auto* filter = new ControlHelpFilter(QCoreApplication::instance());
    return *filter;
}

} // namespace

void EnableDialogHelp(QWidget* dialog) {
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (GetControlId(widget) > 0 || (label && label->buddy()) || !widget->whatsThis().isEmpty())
            widget->installEventFilter(&Filter());
    }
}

void EnableControlHelp(QWidget* control, int controlId) {
    SetControlId(control, controlId);
    control->installEventFilter(&Filter());
}
