#include "ui/controls/HelpRequest.h"

#include "ui/logic/ContextHelp.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>
#include <QWhatsThis>
#include <QWidget>

#include <memory>

namespace {

constexpr const char* controlIdProperty = "psycharControlId";

HelpPopupHandler& PopupHandler() {
    static HelpPopupHandler handler;
    return handler;
}

bool IsPlainF1(const QKeyEvent* event) {
    return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier;
}

// A label without an id of its own speaks for the control it names.
const QWidget* HelpSourceOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control);
        GetControlId(control) == 0 && label && label->buddy())
        return label->buddy();
    return control;
}

void ShowControlHelp(QWidget* control, QPoint globalPosition) {
    const QWidget* source = HelpSourceOf(control);
    const int controlId = GetControlId(source);
    // A control that the help-id table does not know (without an id, or with one of a
    // dialog newer than the table) carries its own text.
    const bool inTable =
        controlId > 0 && GetContextHelpId(static_cast<std::uint32_t>(controlId)) != 0;
    if (!inTable && !source->whatsThis().isEmpty()) {
        QWhatsThis::showText(globalPosition, source->whatsThis(), control);
        return;
    }
    ShowHelpPopup(control, controlId, globalPosition);
}

// The edit's own menu, and below it the entry that shows the control's popup.
void ShowEditMenu(QWidget* control, QPoint globalPosition) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    const std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu);
    menu->setObjectName(QStringLiteral("editHelpMenu"));
    if (!menu->isEmpty())
        menu->addSeparator();
    QAction* whatsThis =
        menu->addAction(QCoreApplication::translate("HelpRequest", "What's This?"));
    if (menu->exec(globalPosition) == whatsThis)
        ShowControlHelp(control, globalPosition);
}

} // namespace

void SetHelpPopupHandler(HelpPopupHandler handler) {
    PopupHandler() = std::move(handler);
}

void ShowHelpPopup(QWidget* window, int controlId, QPoint globalPosition) {
    const HelpPopupHandler& handler = PopupHandler();
    if (!handler)
        return;
    const std::uint32_t contextId =
        controlId > 0 ? GetContextHelpId(static_cast<std::uint32_t>(controlId)) : 0;
    handler(window, contextId, globalPosition);
}

void SetControlId(QWidget* widget, int controlId) {
    widget->setProperty(controlIdProperty, controlId);
}

int GetControlId(const QWidget* widget) {
    return widget->property(controlIdProperty).toInt();
}

bool HandleHelpEvent(QWidget* control, QEvent* event, ContextMenuHelp contextMenu) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (IsPlainF1(static_cast<QKeyEvent*>(event))) {
            ShowControlHelp(control, QCursor::pos());
            event->accept();
            return true;
        }
        return false;
    case QEvent::QueryWhatsThis:
        event->accept();
        return true;
    case QEvent::WhatsThis:
        ShowControlHelp(control, static_cast<QHelpEvent*>(event)->globalPos());
        event->accept();
        return true;
    case QEvent::ContextMenu:
        if (contextMenu == ContextMenuHelp::Popup)
            ShowControlHelp(control, static_cast<QContextMenuEvent*>(event)->globalPos());
        else if (contextMenu == ContextMenuHelp::EditMenu)
            ShowEditMenu(control, static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    default:
        return false;
    }
}
