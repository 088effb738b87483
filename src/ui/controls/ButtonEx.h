#pragma once

#include <QPushButton>

// A push button whose face and text colours can be set. F1 and a right click show the
// button's help.
class CButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit CButtonEx(QWidget* parent = nullptr);
    explicit CButtonEx(const QString& text, QWidget* parent = nullptr);

    void SetColors(const QColor& background, const QColor& text);
    // Back to the system's button face and text colours.
    void ResetColors();

protected:
    bool event(QEvent* event) override;
};
