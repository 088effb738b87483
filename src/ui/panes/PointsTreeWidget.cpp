#include "ui/panes/PointsTreeWidget.h"

#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "document/ZoneMembership.h"
#include "ui/controls/Icons.h"
#include "ui/logic/PointsTreeRows.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int handleRole = Qt::UserRole;
constexpr int objectRole = Qt::UserRole + 1;
constexpr int imageRole = Qt::UserRole + 2;
// A zone's entry: the zone's index among its layer's zones.
constexpr int zoneRole = Qt::UserRole + 3;
constexpr int zoneImage = 18;

// An entry of the tree: its handle, its object and its image are answered from here instead
// of each being a value the entry holds among its data, which a tree of many points would
// keep per entry.
class PointsTreeEntry : public QTreeWidgetItem {
public:
    PointsTreeEntry(TreeItem handle, CSerializable* item, int image)
        : handle(handle), item(item), image(image) {}
    QVariant data(int column, int role) const override {
        if (column == 0 && role == handleRole)
            return QVariant::fromValue<qulonglong>(handle);
        if (column == 0 && role == objectRole)
            return QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(item));
        if (column == 0 && role == imageRole)
            return image;
        return QTreeWidgetItem::data(column, role);
    }

private:
    TreeItem handle;
    CSerializable* item;
    int image;
};

// Shared by every tree, so that a handle stored in a layer or point never names an entry
// of another tree.
TreeItem lastHandle = noTreeItem;

} // namespace

CPointsTreeWidget::CPointsTreeWidget(CPsycharDoc& doc, QWidget* parent)
    : QTreeWidget(parent), document(doc) {
    setColumnCount(1);
    // A splitter pane: it shrinks as far as the user drags the bar, and scrolls.
    setMinimumSize(1, 1);
    setHeaderHidden(true);
    // The column is as wide as its longest text, so that a narrow pane scrolls sideways
    // rather than cutting the values off.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!filling)
            SelectOnChart();
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* entry) {
        if (const std::optional<ZonePlace> zone = EntryZone(entry))
            emit ZoneEditRequested(*zone);
    });
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* entry) { MakeWaitingChildren(entry); });

    Rebuild();
    document.AddView(this);
}

CPointsTreeWidget::~CPointsTreeWidget() {
    document.RemoveView(this);
}

TreeItem CPointsTreeWidget::InsertEntry(TreeItem parent, std::string_view text, int image,
                                        CSerializable* item) {
    QTreeWidgetItem* parentEntry = nullptr;
    if (parent != noTreeItem) {
        parentEntry = EntryOf(parent);
        if (parentEntry == nullptr)
            return noTreeItem; // a handle of no entry of this tree
    }
    const TreeItem handle = ++lastHandle;
    // Below a layer's entries, the children of a closed entry wait until it opens.
    if (parentEntry && parentEntry != opening && parentEntry->parent() &&
        !parentEntry->isExpanded()) {
        std::vector<KeptEntry>& kept = keptChildren[parentEntry];
        if (kept.empty() && parentEntry->childCount() == 0)
            parentEntry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        kept.push_back({handle, std::string(text), image, item});
        entries.emplace(handle, parentEntry);
        return handle;
    }
    QTreeWidgetItem* entry = MakeEntry(
        handle, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), image, item);
    {
        const QScopedValueRollback<bool> scope(filling, true);
        if (parentEntry)
            parentEntry->addChild(entry);
        else
            addTopLevelItem(entry);
    }
    entries.emplace(handle, entry);
    if (item)
        ownEntries.try_emplace(item, handle);
    return handle;
}

QTreeWidgetItem* CPointsTreeWidget::MakeEntry(TreeItem handle, const QString& text, int image,
                                              CSerializable* item) {
    auto* entry = new PointsTreeEntry(handle, item, image);
    entry->setText(0, text);
    entry->setIcon(0, ParameterIcon(image));
    return entry;
}

void CPointsTreeWidget::FillInfo(CGrphObj& object) {
    auto* point = dynamic_cast<CAirPoint*>(&object);
    if (point == nullptr)
        return;
    const auto* owner = dynamic_cast<const CLayer*>(point->GetLayer());
    const TreeItem entry =
        InsertEntry(owner ? owner->GetTreeItem() : noTreeItem, point->GetName(), 1, point);
    point->SetTreeItem(entry);
    if (!DefersParameterEntries(entry))
        InsertParameterEntries(*point);
    EnsureVisible(entry);
}

void CPointsTreeWidget::InsertParameterEntries(CAirPoint& point) {
    const std::array<std::string, parameterEntryCount> texts = ParameterEntryTexts(point);
    for (int i = 0; i < parameterEntryCount; ++i)
        InsertEntry(point.GetTreeItem(), texts[static_cast<std::size_t>(i)], 2 + i, &point);
}

void CPointsTreeWidget::UpdateTreeEntry(CAirPoint& point) {
    if (point.GetTreeItem() == noTreeItem)
        return;
    DeleteChildren(point.GetTreeItem());
    if (!DefersParameterEntries(point.GetTreeItem()))
        InsertParameterEntries(point);
}

bool CPointsTreeWidget::DefersParameterEntries(TreeItem pointEntry) {
    const auto found = entries.find(pointEntry);
    if (found == entries.end())
        return false;
    QTreeWidgetItem* entry = found->second;
    if (entry->parent() == nullptr || entry->isExpanded() ||
        entry->data(0, handleRole).value<qulonglong>() != pointEntry)
        return false;
    closedPoints.insert(entry);
    entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return true;
}

void CPointsTreeWidget::MakeWaitingChildren(QTreeWidgetItem* entry) {
    if (closedPoints.erase(entry) != 0) {
        if (auto* point = dynamic_cast<CAirPoint*>(EntryObject(entry))) {
            const QScopedValueRollback<const QTreeWidgetItem*> scope(opening, entry);
            point->SetTreeItem(entry->data(0, handleRole).value<qulonglong>());
            InsertParameterEntries(*point);
        }
        entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
    MakeKeptChildren(entry);
}

void CPointsTreeWidget::MakeKeptChildren(QTreeWidgetItem* entry) {
    const auto found = keptChildren.find(entry);
    if (found == keptChildren.end())
        return;
    const std::vector<KeptEntry> kept = std::move(found->second);
    keptChildren.erase(found);
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(kept.size()));
    for (const KeptEntry& child : kept) {
        QTreeWidgetItem* made = MakeEntry(
            child.handle,
            QString::fromUtf8(child.text.data(), static_cast<qsizetype>(child.text.size())),
            child.image, child.item);
        entries[child.handle] = made;
        children.append(made);
    }
    const QScopedValueRollback<bool> scope(filling, true);
    entry->addChildren(children);
    entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void CPointsTreeWidget::DeleteChildren(TreeItem handle) {
    QTreeWidgetItem* entry = EntryOf(handle);
    if (entry == nullptr)
        return;
    ForgetKeptChildren(entry);
    if (closedPoints.erase(entry) != 0)
        entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const QScopedValueRollback<bool> scope(filling, true);
    const QList<QTreeWidgetItem*> children = entry->takeChildren();
    for (QTreeWidgetItem* child : children)
        ForgetEntry(child);
    qDeleteAll(children);
}

void CPointsTreeWidget::EnsureVisible(TreeItem handle) {
    QTreeWidgetItem* entry = EntryOf(handle);
    if (entry == nullptr)
        return;
    if (!fillingLayer) {
        scrollToItem(entry);
        return;
    }
    // While a layer fills, scrolling to every point would lay the tree out again each
    // time: its parents open now, and the last entry is scrolled to when the layer is done.
    for (QTreeWidgetItem* parent = entry->parent(); parent; parent = parent->parent())
        if (!parent->isExpanded())
            parent->setExpanded(true);
    lastVisibleRequest = handle;
}

void CPointsTreeWidget::OnUpdate(CDocumentView*, int hint, CSerializable* object) {
    switch (hint) {
    case HINT_REBUILD:
        Rebuild();
        break;
    case HINT_LAYER_ADDED:
        if (auto* layer = dynamic_cast<CLayer*>(object); layer && !FindEntry(layer))
            FillLayer(*layer);
        break;
    case HINT_OBJECT_ADDED:
        OnObjectAdded(object);
        break;
    case HINT_POINT_EDITED:
    case HINT_POINT_UPDATED:
        OnPointChanged(object);
        break;
    case HINT_OBJECT_SELECTED:
        OnObjectSelected(object);
        break;
    case HINT_ZONE_SELECTED:
        OnZoneSelected();
        break;
    default:
        break;
    }
}

CSerializable* CPointsTreeWidget::EntryObject(const QTreeWidgetItem* entry) {
    if (entry == nullptr)
        return nullptr;
    return reinterpret_cast<CSerializable*>(entry->data(0, objectRole).value<quintptr>());
}

std::optional<ZonePlace> CPointsTreeWidget::EntryZone(const QTreeWidgetItem* entry) {
    const auto* layer = dynamic_cast<const CLayer*>(EntryObject(entry));
    if (layer == nullptr || !entry->data(0, zoneRole).isValid())
        return std::nullopt;
    return ZonePlace{layer->GetName(), entry->data(0, zoneRole).value<qulonglong>()};
}

int CPointsTreeWidget::EntryImage(const QTreeWidgetItem* entry) {
    return entry ? entry->data(0, imageRole).toInt() : -1;
}

QTreeWidgetItem* CPointsTreeWidget::FindEntry(const CSerializable* object) const {
    // A layer's or point's own entry is always made: only parameter entries are kept.
    const auto found = ownEntries.find(object);
    if (found == ownEntries.end())
        return nullptr;
    const auto entry = entries.find(found->second);
    return entry == entries.end() ? nullptr : entry->second;
}

void CPointsTreeWidget::updateGeometries() {
    QTreeWidget::updateGeometries();
    // The viewport narrows when the vertical scroll bar comes: that counts as well.
    const QSize widths(header()->sectionSize(0), viewport()->width());
    if (widths != shownWidths) {
        shownWidths = widths;
        emit ContentWidthChanged();
    }
}

bool CPointsTreeWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (const QString tip = index.data(Qt::ToolTipRole).toString(); !tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        return true;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int right = visualRect(index).left() + itemDelegate()->sizeHint(option, index).width();
    if (index.isValid() && right > viewport()->width())
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                           visualRect(index));
    else
        QToolTip::hideText();
    return true;
}

void CPointsTreeWidget::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    SelectOnChart();
}

void CPointsTreeWidget::Rebuild() {
    const QScopedValueRollback<bool> scope(filling, true);
    clear();
    entries.clear();
    ownEntries.clear();
    keptChildren.clear();
    closedPoints.clear();
    document.ForEachLayer([this](CLayer& layer) { FillLayer(layer); });
}

void CPointsTreeWidget::FillLayer(CLayer& layer) {
    if (!document.ShowsUserLayer(layer))
        return;
    const QScopedValueRollback<bool> scope(filling, true);
    {
        const QScopedValueRollback<bool> layerScope(fillingLayer, true);
        lastVisibleRequest = noTreeItem;
        layer.SetTreeItem(InsertEntry(noTreeItem, layer.GetName(), 0, &layer));
        InsertZoneEntries(layer);
        layer.ForEachObject([this](CLayer&, CGrphObj& object) { FillInfo(object); });
    }
    EnsureVisible(lastVisibleRequest);
}

void CPointsTreeWidget::InsertZoneEntries(CLayer& layer) {
    const std::vector<Zone>& zones = layer.GetZones();
    for (std::size_t index = 0; index < zones.size(); ++index) {
        QTreeWidgetItem* entry =
            EntryOf(InsertEntry(layer.GetTreeItem(), zones[index].name, zoneImage, &layer));
        if (entry == nullptr)
            continue;
        entry->setData(0, zoneRole, QVariant::fromValue<qulonglong>(index));
        entry->setToolTip(0, QString::fromStdString(ZoneTipText(document, zones[index])));
        if (document.GetSelectedZone() == ZonePlace{layer.GetName(), index}) {
            EnsureVisible(entry->data(0, handleRole).value<qulonglong>());
            setCurrentItem(entry);
        }
    }
}

void CPointsTreeWidget::OnZoneSelected() {
    const std::optional<ZonePlace>& selected = document.GetSelectedZone();
    if (!selected)
        return;
    for (int top = 0; top < topLevelItemCount(); ++top)
        for (int child = 0; child < topLevelItem(top)->childCount(); ++child) {
            QTreeWidgetItem* entry = topLevelItem(top)->child(child);
            if (EntryZone(entry) == selected) {
                const QScopedValueRollback<bool> scope(filling, true);
                setCurrentItem(entry);
                return;
            }
        }
}

void CPointsTreeWidget::OnObjectAdded(CSerializable* object) {
    auto* added = dynamic_cast<CGrphObj*>(object);
    if (added == nullptr || FindEntry(added))
        return;
    auto* layer = dynamic_cast<CLayer*>(added->GetLayer());
    const QTreeWidgetItem* layerEntry = FindEntry(layer);
    if (layerEntry == nullptr)
        return; // the layer is not shown here
    layer->SetTreeItem(layerEntry->data(0, handleRole).value<qulonglong>());
    const QScopedValueRollback<bool> scope(filling, true);
    FillInfo(*added);
}

void CPointsTreeWidget::OnPointChanged(CSerializable* object) {
    auto* point = dynamic_cast<CAirPoint*>(object);
    const QTreeWidgetItem* entry = FindEntry(point);
    if (entry == nullptr)
        return;
    point->SetTreeItem(entry->data(0, handleRole).value<qulonglong>());
    UpdateTreeEntry(*point);
}

void CPointsTreeWidget::OnObjectSelected(CSerializable* object) {
    if (dynamic_cast<CAirPoint*>(object) == nullptr)
        return;
    if (QTreeWidgetItem* entry = FindEntry(object))
        scrollToItem(entry, QAbstractItemView::PositionAtTop);
}

void CPointsTreeWidget::SelectOnChart() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (const std::optional<ZonePlace> zone = EntryZone(selected.front())) {
        if (document.GetSelectedZone() != zone)
            document.SelectZone(*zone);
        return;
    }
    document.SelectFromPane(this, EntryObject(selected.front()));
}

void CPointsTreeWidget::ForgetEntry(QTreeWidgetItem* entry) {
    ForgetKeptChildren(entry);
    closedPoints.erase(entry);
    for (int i = 0; i < entry->childCount(); ++i)
        ForgetEntry(entry->child(i));
    const TreeItem handle = entry->data(0, handleRole).value<qulonglong>();
    entries.erase(handle);
    if (const CSerializable* object = EntryObject(entry)) {
        const auto own = ownEntries.find(object);
        if (own != ownEntries.end() && own->second == handle)
            ownEntries.erase(own);
    }
}

void CPointsTreeWidget::ForgetKeptChildren(QTreeWidgetItem* entry) {
    const auto found = keptChildren.find(entry);
    if (found == keptChildren.end())
        return;
    for (const KeptEntry& child : found->second)
        entries.erase(child.handle);
    keptChildren.erase(found);
    entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* CPointsTreeWidget::EntryOf(TreeItem handle) {
    const auto found = entries.find(handle);
    if (found == entries.end())
        return nullptr;
    QTreeWidgetItem* entry = found->second;
    const auto kept = keptChildren.find(entry);
    if (kept != keptChildren.end() &&
        std::any_of(kept->second.begin(), kept->second.end(),
                    [handle](const KeptEntry& child) { return child.handle == handle; })) {
        MakeWaitingChildren(entry);
        return entries.at(handle);
    }
    return entry;
}
