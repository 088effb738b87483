#pragma once

#include <QString>

class CColorComboBox;
class CEditEx;
class CStaticEx;
class QWidget;

// The controls the option pages are made of, each with its control id for context help.

// A label whose mnemonic moves the focus to the buddy; it answers help with the buddy's id.
CStaticEx* MakeLabel(const QString& text, QWidget* buddy, int controlId, QWidget* parent);
// A numeric edit wide enough for the digits of a setting.
CEditEx* MakeNumberEdit(int controlId, QWidget* parent);
CColorComboBox* MakeColorBox(int controlId, QWidget* parent);
// A label's text as a message names the field: without the mnemonic and the colon.
QString FieldNameOf(const QString& label);
