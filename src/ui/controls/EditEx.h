#pragma once

#include "ui/logic/NumericEditFilter.h"

#include <QLineEdit>

// A single-line edit for numbers: while numeric-only (the default) typed characters
// other than those of a number are dropped and both "," and "." type the program's decimal
// separator (CNumericEditFilter). Dialogs switch the filter off for name fields. Keyboard
// commands (Ctrl+C, Ctrl+V, ...) and pasted text are not filtered. Text and background
// colours can be set. F1 shows the edit's help; a right click opens the edit's own menu
// with a "What's This?" entry for the help.
class CEditEx : public QLineEdit {
    Q_OBJECT
public:
    // The decimal separator is the program-wide one (GetDecimalSeparator) at construction.
    explicit CEditEx(QWidget* parent = nullptr);

    void SetNumericOnly(bool numericOnly) { filter.SetNumericOnly(numericOnly); }
    bool IsNumericOnly() const { return filter.IsNumericOnly(); }
    QChar GetDecimalSeparator() const;

    void SetColors(const QColor& background, const QColor& text);
    // Back to the system's window and window-text colours.
    void ResetColors();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CNumericEditFilter filter;
};
