#pragma once

class QWidget;

// Context help for a standard control of a dialog (a check box, a radio button): F1, the
// What's This click and a right click show the popup of the control id it is given. The
// program's own controls (the Ex classes) answer by themselves.
void EnableControlHelp(QWidget* control, int controlId);
