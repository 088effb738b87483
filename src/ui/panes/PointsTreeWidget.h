#pragma once

#include "document/DocumentView.h"
#include "document/TreeItem.h"
#include "document/ZonePlace.h"

#include <QTreeWidget>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CAirPoint;
class CGrphObj;
class CLayer;
class CPsycharDoc;
class CSerializable;

// The points tree of a chart window: one root entry per shown user layer (image 0), an
// entry per air point under its layer (image 1) and the point's sixteen parameter entries
// under the point (images 2 to 17), each carrying the layer or the point it stands for,
// and before the points an entry per zone of the layer (image 18), whose tooltip gives the
// hours of the document's weather inside it. It is built from the document and follows
// its hints; selecting an entry selects its object or zone on the chart, and a double
// click on a zone asks for its dialog.
//
// Entry handles are unique across all trees, and each tree keeps its own entries of the
// layers and points: the handle that a layer or a point stores is set to this tree's entry
// just before the tree fills or updates the object's entries, so that several windows of
// one document each keep a whole tree.
//
// A closed point's parameter entries are made when the point is opened: the point
// formats its texts then, so a layer of many points costs one tree entry per point, not
// seventeen, and no texts. Other entries inserted under a closed entry are kept as texts
// until it opens, or until one of them is asked for by its handle.
//
// The tree registers with its document for the hints and unregisters when destroyed; the
// document must outlive it.
class CPointsTreeWidget : public QTreeWidget, public CDocumentView {
    Q_OBJECT
public:
    explicit CPointsTreeWidget(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CPointsTreeWidget() override;

    CPsycharDoc& GetDocument() const { return document; }

    // Appends an entry at the end of parent's children with the UTF-8 text, the image
    // index and the item (the layer or the point the entry stands for); returns its handle.
    TreeItem InsertEntry(TreeItem parent, std::string_view text, int image, CSerializable* item);
    // Deletes every child entry of the entry (and theirs).
    void DeleteChildren(TreeItem entry);
    // Scrolls the tree so that the entry can be seen.
    void EnsureVisible(TreeItem entry);

    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override;

    // The layer or point an entry stands for.
    static CSerializable* EntryObject(const QTreeWidgetItem* entry);
    // The image index the entry was inserted with.
    static int EntryImage(const QTreeWidgetItem* entry);
    // The zone an entry stands for; none for the entries of layers and points.
    static std::optional<ZonePlace> EntryZone(const QTreeWidgetItem* entry);
    // This tree's own entry of a layer or a point (not one of its parameter entries); none
    // when the tree does not show it.
    QTreeWidgetItem* FindEntry(const CSerializable* object) const;

signals:
    // A zone's entry was double-clicked: its dialog.
    void ZoneEditRequested(const ZonePlace& place);
    // The column took a new width from the entries shown, or the viewport a new width
    // beside it, after a layout.
    void ContentWidthChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    // An entry cut off at the viewport's right edge shows its whole text in a tooltip.
    bool viewportEvent(QEvent* event) override;

private:
    void Rebuild();
    // The layer's entry and its points' entries, when the layer is shown.
    void FillLayer(CLayer& layer);
    // A point gets its entry under its layer's, with its parameter entries unless they wait
    // for the point to open, and the tree scrolls to it. Other objects have no entry.
    void FillInfo(CGrphObj& object);
    // Inserts the point's parameter entries, formatted anew, under its entry.
    void InsertParameterEntries(CAirPoint& point);
    // Replaces the point's parameter entries with fresh ones, or leaves them until it opens.
    void UpdateTreeEntry(CAirPoint& point);
    // Whether the point entry's parameter entries wait until the point is opened: true for
    // a closed entry, which is remembered and shows that it can be opened.
    bool DefersParameterEntries(TreeItem pointEntry);
    void OnObjectAdded(CSerializable* object);
    void OnPointChanged(CSerializable* object);
    void OnObjectSelected(CSerializable* object);
    // The entry of the document's selected zone becomes the selected entry.
    void OnZoneSelected();
    void InsertZoneEntries(CLayer& layer);
    // The object of the selected entry is selected on the chart.
    void SelectOnChart();
    // Drops the entry and its descendants, made or kept, from the handle tables.
    void ForgetEntry(QTreeWidgetItem* entry);
    void ForgetKeptChildren(QTreeWidgetItem* entry);
    // The entry of the handle, made first when it is one of a closed entry's kept children.
    QTreeWidgetItem* EntryOf(TreeItem handle);
    QTreeWidgetItem* MakeEntry(TreeItem handle, const QString& text, int image,
                               CSerializable* item);
    // Makes the entry's children not made yet: a closed point's parameter entries, then
    // the kept children in their order.
    void MakeWaitingChildren(QTreeWidgetItem* entry);
    void MakeKeptChildren(QTreeWidgetItem* entry);

    // A child entry not made yet.
    struct KeptEntry {
        TreeItem handle = noTreeItem;
        std::string text; // UTF-8
        int image = 0;
        CSerializable* item = nullptr;
    };

    CPsycharDoc& document;
    // Each handle's entry; a kept child's handle names its parent entry until it is made.
    std::unordered_map<TreeItem, QTreeWidgetItem*> entries;
    std::unordered_map<const QTreeWidgetItem*, std::vector<KeptEntry>> keptChildren;
    // The closed point entries whose parameter entries are made when they open.
    std::unordered_set<const QTreeWidgetItem*> closedPoints;
    // The entry whose children are being made: they are made at once, closed or not.
    const QTreeWidgetItem* opening = nullptr;
    // The first entry inserted for a layer or point is its own entry.
    std::unordered_map<const CSerializable*, TreeItem> ownEntries;
    // While the tree fills itself, its selection changes are not the user's.
    bool filling = false;
    // While a layer fills: the last entry its points asked to be scrolled into view.
    bool fillingLayer = false;
    TreeItem lastVisibleRequest = noTreeItem;
    // The column's and the viewport's width at the last layout.
    QSize shownWidths;
};
