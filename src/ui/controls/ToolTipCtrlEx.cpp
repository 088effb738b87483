#include "ui/controls/ToolTipCtrlEx.h"

#include "resources/StringTable.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

QString LoadQString(int id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

CToolTipCtrlEx::CToolTipCtrlEx(QObject* parent) : QObject(parent) {}

bool CToolTipCtrlEx::AddControlTip(QWidget* control, int stringId) {
    QString text = LoadQString(stringId);
    if (text.isEmpty())
        return false;
    Tool tool;
    tool.widget = control;
    tool.text = std::move(text);
    AddTool(std::move(tool));
    return true;
}

void CToolTipCtrlEx::AddControlTipId(QWidget* control, int textId) {
    Tool tool;
    tool.widget = control;
    tool.textId = textId;
    AddTool(std::move(tool));
}

void CToolTipCtrlEx::AddRectTip(QWidget* window, int toolId, const QRect& rect, int textId) {
    std::erase_if(tools, [&](const Tool& tool) {
        return !tool.wholeWidget && tool.widget == window && tool.toolId == toolId;
    });
    Tool tool;
    tool.widget = window;
    tool.wholeWidget = false;
    tool.rect = rect;
    tool.toolId = toolId;
    tool.textId = textId;
    AddTool(std::move(tool));
}

QString CToolTipCtrlEx::TipText(const QWidget* widget, const QPoint& point) const {
    const Tool* tool = FindTool(widget, point);
    return tool ? ToolText(*tool) : QString();
}

void CToolTipCtrlEx::AddTool(Tool tool) {
    QWidget* widget = tool.widget;
    const bool watched = std::any_of(tools.begin(), tools.end(),
                                     [&](const Tool& other) { return other.widget == widget; });
    tools.push_back(std::move(tool));
    if (watched)
        return;
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &CToolTipCtrlEx::ForgetWidget);
}

// Rectangle tools first, so that a rectangle inside a window with a tip of its own wins.
const CToolTipCtrlEx::Tool* CToolTipCtrlEx::FindTool(const QWidget* widget,
                                                     const QPoint& point) const {
    const Tool* whole = nullptr;
    for (const Tool& tool : tools) {
        if (tool.widget != widget)
            continue;
        if (tool.wholeWidget) {
            if (!whole)
                whole = &tool;
        } else if (tool.rect.contains(point)) {
            return &tool;
        }
    }
    return whole;
}

QString CToolTipCtrlEx::ToolText(const Tool& tool) {
    return tool.textId != 0 ? LoadQString(tool.textId) : tool.text;
}

void CToolTipCtrlEx::ForgetWidget(QObject* widget) {
    std::erase_if(tools, [&](const Tool& tool) {
        return tool.widget.isNull() || tool.widget.data() == widget;
    });
}

bool CToolTipCtrlEx::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    const Tool* tool = FindTool(widget, help->pos());
    const QString text = tool ? ToolText(*tool) : QString();
    if (text.isEmpty())
        return QObject::eventFilter(watched, event);
    const QRect area = tool->wholeWidget ? widget->rect() : tool->rect;
    QToolTip::showText(help->globalPos(), text, widget, area);
    return true;
}
