#pragma once

#include <QMdiSubWindow>
#include <QSplitter>

#include <functional>

class CPsycharDoc;
class CPsycharView;

// A document window inside the main frame, opened maximised. Three nested splitters divide
// it into the point information panel and the points tree (left), the chart view (right)
// and the process list (bottom). Resizing the window gives the upper panes 4/5 and the
// process list 1/5 of its height again and fits the chart to its pane; the left column
// and the point panel keep their sizes (at first 150 and 305 pixels, the column wider
// where the point panel's texts need it). The left column
// widens, up to maxLeftPanesPercent of the window's width, when the points tree's entries
// grow wider than it, so that an opened point's parameters are not cut off.
//
// The document is not owned: the main frame keeps it while any of its windows is open.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    // Initial pane sizes in pixels.
    static constexpr int upperPanesHeight = 375;
    static constexpr int leftPanesWidth = 150;
    static constexpr int pointPanelHeight = 305;
    static constexpr int minUpperPanesHeight = 50;
    static constexpr int minProcessListHeight = 25;
    static constexpr int maxLeftPanesPercent = 40;

    explicit CChildFrame(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CChildFrame() override;

    CPsycharDoc& GetDocument() const { return document; }
    CPsycharView* GetChartView() const { return chartView; }
    // The width the left column takes when the window is laid out.
    int GetLeftPanesWidth() const { return leftPanesWidth_; }

    QSplitter* GetOuterSplitter() const { return outerSplitter; }
    QSplitter* GetUpperSplitter() const { return upperSplitter; }
    QSplitter* GetLeftSplitter() const { return leftSplitter; }
    // The point information panel (CPointFormView), the points tree (CPointsTreeWidget) and
    // the process list (CProcessListWidget).
    QWidget* GetPointPanelPane() const { return pointPanelPane; }
    QWidget* GetPointsTreePane() const { return pointsTreePane; }
    QWidget* GetProcessListPane() const { return processListPane; }

    // The window's title: the document's title, with ":n" when the document has more than
    // one window, and the modified mark.
    void UpdateTitle(int windowNumber, int windowCount);

    // Asked before the window closes; false keeps it open. The main frame asks here
    // whether a modified document that loses its last window is to be saved.
    std::function<bool(CChildFrame&)> canClose;

    // Moves the keyboard focus to the next (or previous) pane, as F6 and Shift+F6 do.
    void FocusNextPane(bool forward);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void WidenLeftPanesToTree();
    // The left column at least width pixels wide, the chart taking the rest.
    void WidenLeftPanes(int width);
    // The width the point panel's form takes whole.
    int PointPanelWidth() const;
    // The point panel at least as high as its form (the zones line kept whole), while the
    // tree keeps a third of the column.
    void FitPointPanel();

    CPsycharDoc& document;
    QSplitter* outerSplitter;
    QSplitter* upperSplitter;
    QSplitter* leftSplitter;
    QWidget* pointPanelPane;
    QWidget* pointsTreePane;
    CPsycharView* chartView;
    QWidget* processListPane;
    int leftPanesWidth_ = leftPanesWidth;
    int pointPanelHeight_ = pointPanelHeight;
};
