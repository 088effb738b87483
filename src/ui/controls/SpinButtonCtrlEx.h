#pragma once

#include <QTimer>
#include <QWidget>

// An up-down control: two arrow buttons that step an integer position within a range,
// for an edit beside it that shows the value. The up arrow (and the Up key, the wheel
// turned away from the user) steps towards the upper end of the range, the down arrow
// towards the lower end; a held button repeats. Each user step within the range emits
// positionChanged; SetPos does not, so the buddy edit can set the position while the user
// types. F1 and a right click show the control's help. The Up and Down keys in a buddy
// edit step the position as the arrows do; with a page step, Page Up and Page Down (in the
// control and in its buddy) step that many positions at once, stopping at the range's end.
class CSpinButtonCtrlEx : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrlEx(QWidget* parent = nullptr);

    // The ends in either order; the upper end is the one the up arrow steps to. The
    // position is moved into the new range.
    void SetRange(int lower, int upper);
    int GetLower() const { return lower; }
    int GetUpper() const { return upper; }
    // Limited to the range.
    void SetPos(int position);
    int GetPos() const { return position; }

    // The edit whose Up and Down keys step the position; none by default.
    void SetBuddy(QWidget* edit);
    // The positions one Page Up or Page Down steps; 0 (the default) leaves the keys alone.
    void SetPageStep(int positions) { pageStep = positions; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void positionChanged(int position);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    QRect ArrowRect(Arrow arrow) const;
    // Steps of the arrow, as far as the end of the range; emits positionChanged when the
    // position moved.
    void Step(Arrow arrow, int steps = 1);
    void RepeatStep();
    // The arrow a key steps by, None for other keys, and how many steps.
    Arrow ArrowOfKey(int key) const;
    int StepsOfKey(int key) const;

    int lower = 0;
    int upper = 100;
    int position = 0;
    int pageStep = 0;
    Arrow pressed = Arrow::None;
    QTimer repeatTimer;
    QWidget* buddy = nullptr;
};
