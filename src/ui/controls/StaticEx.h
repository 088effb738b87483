#pragma once

#include <QLabel>

// A static text or picture. F1 (when it has the focus) and a right click show its help.
class CStaticEx : public QLabel {
    Q_OBJECT
public:
    explicit CStaticEx(QWidget* parent = nullptr);
    explicit CStaticEx(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
