#pragma once

#include "document/AirProcess.h"
#include "document/DocumentView.h"
#include "ui/logic/ProcessListRows.h"

#include <QTreeWidget>

#include <vector>

class CPsycharDoc;

// The process list of a chart window: a report list with one row per air process of the
// shown user layers, in twelve columns (name, layer, type, power demand, initial and final
// volume flux, temperature difference, moisture flux, notes, sensible and latent power,
// sensible heat ratio), the row's image chosen by the colour of the process's layer. The
// rows are made from the processes (ProcessListRows); the list is rebuilt on HINT_REBUILD
// in layer order and sorted by layer text after a new row. Selecting a
// row selects its process on the chart; double-clicking the row of a room process, a fan or a
// heat recovery asks to reopen its dialog (ProcessActivated). Each column is as wide as its heading
// and its widest cell, and what the list's width leaves over is shared equally; a list too narrow
// for the columns scrolls sideways, and a cell that is still cut off shows its whole text
// in a tooltip.
//
// The list registers with its document for the hints and unregisters when destroyed; the
// document must outlive it.
class CProcessListWidget : public QTreeWidget, public CDocumentView {
    Q_OBJECT
public:
    explicit CProcessListWidget(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CProcessListWidget() override;

    CPsycharDoc& GetDocument() const { return document; }
    int GetItemCount() const;
    // Inserts a row at the index with the texts, the image index and the item (the process);
    // rows from there on move down by one. An index outside 0 .. GetItemCount() appends it.
    void InsertRow(int index, const ProcessListRow::Texts& texts, int image, CSerializable* item);
    // Deletes the row at the index; an index outside the rows changes nothing.
    void DeleteRow(int index);
    // Appends the object's row, when it is a process with its points.
    void FillList(CGrphObj& object);

    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override;

    // The process a row stands for.
    static CSerializable* RowObject(const QTreeWidgetItem* row);
    // The image index the row was inserted with.
    static int RowImage(const QTreeWidgetItem* row);
    // The row of the process; none when the list does not show it.
    QTreeWidgetItem* FindRow(const CSerializable* object) const;

    // The width the column's heading and cells take without being cut off, pixels.
    int ContentWidth(int column) const;
    // Whether the row's text in the column is cut off at the column's width.
    bool IsCellElided(QTreeWidgetItem* row, int column) const;

signals:
    // The row of a process that has a dialog to edit it was double-clicked.
    void ProcessActivated(CAirProcess* process);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Rebuild();
    void OnObjectAdded(CSerializable* object);
    // Orders the rows by their layer texts, byte by byte; rows of one layer keep their
    // order. The selected row stays selected.
    void SortByLayer();
    // The process of the first selected row is selected on the chart.
    void SelectOnChart();
    void FitColumns();
    // The width of the row's text in the column as the list draws it, icon and margins
    // included.
    int CellWidth(QTreeWidgetItem* row, int column) const;

    CPsycharDoc& document;
    // While the list fills or orders itself, its selection changes are not the user's.
    bool filling = false;
    // The columns' content widths while the rows stay as they are; empty once they change.
    std::vector<int> contentWidths;
};
