#include "ui/ChildFrame.h"

#include "document/PsycharDoc.h"
#include "ui/DocumentHistory.h"
#include "ui/PsycharView.h"
#include "ui/controls/Icons.h"
#include "ui/dialogs/AltitudeDlg.h"
#include "ui/panes/PointFormView.h"
#include "ui/panes/PointsTreeWidget.h"
#include "ui/panes/ProcessListWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <array>

namespace {

QWidget* MakePane(const char* name, QWidget* pane) {
    pane->setObjectName(QString::fromLatin1(name));
    return pane;
}

} // namespace

CChildFrame::CChildFrame(CPsycharDoc& doc, QWidget* parent)
    : QMdiSubWindow(parent), document(doc), outerSplitter(new QSplitter(Qt::Vertical)),
      upperSplitter(new QSplitter(Qt::Horizontal, outerSplitter)),
      leftSplitter(new QSplitter(Qt::Vertical, upperSplitter)),
      pointPanelPane(MakePane("pointPanel", new CPointFormView(doc, leftSplitter))),
      pointsTreePane(MakePane("pointsTree", new CPointsTreeWidget(doc, leftSplitter))),
      chartView(new CPsycharView(doc, upperSplitter)),
      processListPane(MakePane("processList", new CProcessListWidget(doc, outerSplitter))) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The window's system menu shows the program's icon, not the toolkit's.
    setWindowIcon(ApplicationIcon());
    outerSplitter->setObjectName(QStringLiteral("outerSplitter"));
    upperSplitter->setObjectName(QStringLiteral("upperSplitter"));
    leftSplitter->setObjectName(QStringLiteral("leftSplitter"));
    chartView->setObjectName(QStringLiteral("chartView"));
    for (QSplitter* splitter : {outerSplitter, upperSplitter, leftSplitter})
        splitter->setChildrenCollapsible(false);
    // A bar the user drags sets the size that later resizes keep.
    connect(upperSplitter, &QSplitter::splitterMoved, this,
            [this] { leftPanesWidth_ = upperSplitter->sizes().at(0); });
    connect(leftSplitter, &QSplitter::splitterMoved, this,
            [this] { pointPanelHeight_ = leftSplitter->sizes().at(0); });
    // The tree's column follows its longest entry; the left column widens to show it.
    auto* tree = static_cast<CPointsTreeWidget*>(pointsTreePane);
    connect(tree, &CPointsTreeWidget::ContentWidthChanged, this,
            &CChildFrame::WidenLeftPanesToTree);

    auto* pointPanel = static_cast<CPointFormView*>(pointPanelPane);
    pointPanel->SetEditHistory(&DocumentHistory::Of(doc));
    connect(pointPanel, &CPointFormView::altitudeRequested, this, [pointPanel] {
        CAltitudeDlg dialog(pointPanel, pointPanel->GetDocument().displayUnits);
        if (dialog.exec() == QDialog::Accepted)
            pointPanel->TakePressure(dialog.GetPressure());
    });
    // The row of a room process, a fan or a heat recovery reopens its dialog, as Edit on the
    // process selected does.
    connect(static_cast<CProcessListWidget*>(processListPane),
            &CProcessListWidget::ProcessActivated, this,
            [this](CAirProcess* process) { chartView->GetInteraction().OnEditProcess(*process); });
    setWidget(outerSplitter);
    chartView->setFocus();
    // The left column starts wide enough for the point panel's form, whose texts are not
    // to be cut off, and widens when the form shows wider units.
    leftPanesWidth_ = std::max(leftPanesWidth_, PointPanelWidth());
    connect(pointPanel, &CPointFormView::unitsShown, this,
            [this] { WidenLeftPanes(PointPanelWidth()); });
    connect(pointPanel, &CPointFormView::zoneLinesReserved, this, &CChildFrame::FitPointPanel);
}

void CChildFrame::FitPointPanel() {
    auto* panel = static_cast<QScrollArea*>(pointPanelPane);
    panel->widget()->layout()->activate();
    const int needed = panel->widget()->minimumSizeHint().height() + 2 * panel->frameWidth();
    const QList<int> sizes = leftSplitter->sizes();
    const int column = sizes.at(0) + sizes.at(1);
    if (column <= 0 || needed <= sizes.at(0))
        return;
    // The tree keeps at least a third of the column; beyond that the panel scrolls.
    pointPanelHeight_ = std::min(needed, column - column / 3);
    leftSplitter->setSizes({pointPanelHeight_, column - pointPanelHeight_});
}

int CChildFrame::PointPanelWidth() const {
    auto* panel = static_cast<QScrollArea*>(pointPanelPane);
    // The form's labels may have changed just now: its layout measures them again first.
    panel->widget()->layout()->activate();
    return panel->widget()->minimumSizeHint().width() + 2 * panel->frameWidth();
}

CChildFrame::~CChildFrame() {
    // The view unregisters from the document here, before the main frame may let the
    // document go once its last window is gone.
    delete outerSplitter;
}

void CChildFrame::UpdateTitle(int windowNumber, int windowCount) {
    QString title = QString::fromStdString(document.GetTitle());
    if (windowCount > 1)
        title += QStringLiteral(":%1").arg(windowNumber);
    setWindowTitle(title + QStringLiteral("[*]"));
    setWindowModified(document.IsModified());
}

void CChildFrame::WidenLeftPanesToTree() {
    auto* tree = static_cast<CPointsTreeWidget*>(pointsTreePane);
    // The frame and the scroll bar around the tree's viewport come on top of its column.
    const int wanted = tree->header()->sectionSize(0) + tree->width() - tree->viewport()->width();
    const int widest = upperSplitter->width() * maxLeftPanesPercent / 100;
    WidenLeftPanes(std::min(wanted, widest));
}

void CChildFrame::WidenLeftPanes(int width) {
    if (width <= upperSplitter->sizes().at(0))
        return;
    leftPanesWidth_ = width;
    const int chartWidth = upperSplitter->width() - width - upperSplitter->handleWidth();
    upperSplitter->setSizes({width, std::max(chartWidth, 0)});
}

void CChildFrame::FocusNextPane(bool forward) {
    const std::array<QWidget*, 4> panes{pointPanelPane, pointsTreePane, chartView, processListPane};
    QWidget* focused = QApplication::focusWidget();
    const auto current = std::find_if(panes.begin(), panes.end(), [focused](QWidget* pane) {
        return pane == focused || pane->isAncestorOf(focused);
    });
    const int count = static_cast<int>(panes.size());
    const int index = current == panes.end() ? 2 : static_cast<int>(current - panes.begin());
    const int next = (index + (forward ? 1 : count - 1)) % count;
    panes[next]->setFocus(Qt::OtherFocusReason);
}

void CChildFrame::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    const int height = outerSplitter->height();
    if (height <= 0)
        return;
    // The upper panes and the process list keep 4/5 and 1/5 of the height; a position the
    // user dragged the bar to lasts until the next resize. As a splitter's last row, the
    // process list takes what the bar leaves.
    const int handle = outerSplitter->handleWidth();
    const int upper = std::max(height * 4 / 5, minUpperPanesHeight);
    const int lower = std::max(height - upper - handle, minProcessListHeight);
    outerSplitter->setSizes({upper, lower});
    // The first column and the point panel keep their sizes; the chart and the tree take
    // the rest. The inner splitters may not have their new sizes yet, so the rest is
    // computed from the outer one.
    const int chartWidth = outerSplitter->width() - leftPanesWidth_ - upperSplitter->handleWidth();
    upperSplitter->setSizes({leftPanesWidth_, std::max(chartWidth, 0)});
    const int treeHeight = upper - pointPanelHeight_ - leftSplitter->handleWidth();
    leftSplitter->setSizes({pointPanelHeight_, std::max(treeHeight, 0)});
    FitPointPanel();
    chartView->FitToWindow();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (canClose && !canClose(*this)) {
        event->ignore();
        return;
    }
    // Until it is deleted the window still counts among the area's windows.
    setProperty("closed", true);
    QMdiSubWindow::closeEvent(event);
}
