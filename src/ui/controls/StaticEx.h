#pragma once

#include <QLabel>

// A static text or picture. F1 (when it has the focus) and a right click show its help.
class CStaticEx : public QLabel {
    Q_OBJECT
public:
    explicit CStaticEx(QWidget* parent = nullptr);
    explicit CStaticEx(const QString& text, QWidget* parent = nullptr);

    // A one-line text that may be long (a layer's name): the label asks for no more than
    // widest pixels and no minimum width, and a text wider than the label is shown cut with
    // an ellipsis and whole in the tool tip. text() stays the whole text.
    void SetElided(int widest);
    // Whether the text is shown cut.
    bool IsElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int widestElided = 0; // 0: not eliding
};
