#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QHelpEvent;
class QWidget;

// Tooltips whose texts come from the string table, shown while the mouse rests over a
// control or over a rectangle of a window. It watches the widgets it was given tools for;
// a widget that is destroyed loses its tools.
class CToolTipCtrlEx : public QObject {
    Q_OBJECT
public:
    explicit CToolTipCtrlEx(QObject* parent = nullptr);

    // A tip over the whole control with the text of string stringId, loaded now; false
    // (and no tool) when the string table has no such entry.
    bool AddControlTip(QWidget* control, int stringId);
    // A tip over the whole control whose text, string textId, is loaded each time it is
    // shown (so it follows the interface language); nothing is shown while the entry is
    // missing.
    void AddControlTipId(QWidget* control, int textId);
    // A tip over the rectangle (in window coordinates) with the text of string textId,
    // loaded when shown. A second rectangle tip with the same toolId on the same window
    // replaces the first.
    void AddRectTip(QWidget* window, int toolId, const QRect& rect, int textId);

    // The text the tip over point (in widget coordinates) shows now; empty when none.
    QString TipText(const QWidget* widget, const QPoint& point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tool {
        QPointer<QWidget> widget;
        bool wholeWidget = true;
        QRect rect;
        int toolId = 0;
        int textId = 0; // loaded when shown; 0 when the text was loaded at adding
        QString text;
    };

    void AddTool(Tool tool);
    const Tool* FindTool(const QWidget* widget, const QPoint& point) const;
    static QString ToolText(const Tool& tool);
    void ForgetWidget(QObject* widget);

    std::vector<Tool> tools;
};
