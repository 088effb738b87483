#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>

class QEvent;
class QWidget;

// Context help of the dialogs and controls. A control answers F1 (and the What's This
// click) and, where it takes part, a right click with a help popup: the control id it
// carries is turned into a help context id by GetContextHelpId, and the popup handler the
// application installed shows the text of that id.

// Shows the popup text keyed by helpContextId near globalPosition; window is the widget
// that received the request.
using HelpPopupHandler =
    std::function<void(QWidget* window, std::uint32_t helpContextId, QPoint globalPosition)>;

// Installs the handler that shows the popups; an empty handler switches popups off (a
// request then does nothing, like a help system that could not be loaded).
void SetHelpPopupHandler(HelpPopupHandler handler);

// Asks the handler for the popup of the control or command id; the context id is
// GetContextHelpId(controlId), 0 for an id without an entry.
void ShowHelpPopup(QWidget* window, int controlId, QPoint globalPosition);

// The dialog-control id a widget answers help requests with; 0 until one is given. Any
// widget can carry one, so that dialogs can answer for their standard controls too.
void SetControlId(QWidget* widget, int controlId);
int GetControlId(const QWidget* widget);

// What a control does with a right click.
enum class ContextMenuHelp {
    Popup,   // shows the help popup of the control
    Swallow, // nothing happens
    EditMenu // an edit's Cut/Copy/Paste menu with a "What's This?" entry for the popup
};

// The help part of a control's event handling, called first from its event(): F1 shows
// the popup at the mouse position, a What's This click at the click, and a context-menu
// request is handled as contextMenu says. True when the event was handled and must not
// reach the widget itself. A label without a control id answers with the id of its buddy;
// a control whose id has no entry shows its What's This text, where it has one. An F1
// shortcut of the control's window comes first, as the frame's F1 command does for the controls of
// its panels; a dialog has none, so there F1 reaches the control.
bool HandleHelpEvent(QWidget* control, QEvent* event, ContextMenuHelp contextMenu);
