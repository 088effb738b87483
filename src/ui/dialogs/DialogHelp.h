#pragma once

class QWidget;

// Context help for the controls of a dialog. Every control that carries a control id
// (SetControlId) answers F1, the What's This click and a right click with the popup of its
// id, as the program's own controls (the Ex classes) do: the standard radio buttons, check
// boxes, push buttons, labels and plain edits alike. A right click on an edit opens its
// Cut/Copy/Paste menu with a "What's This?" entry; on a list it does nothing. A label
// without an id answers with the id of its buddy. The controls of the program's own dialogs
// that the help-id table has no ids for answer with their What's This text.
//
// A dialog calls EnableDialogHelp once its controls are made; EnableControlHelp gives one
// control made later its id and lets it answer.
void EnableDialogHelp(QWidget* dialog);
void EnableControlHelp(QWidget* control, int controlId);
