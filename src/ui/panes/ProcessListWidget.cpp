#include "ui/panes/ProcessListWidget.h"

#include "chart/GrphObj.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/Icons.h"
#include "ui/logic/ProcessEditor.h"
#include "ui/logic/ProcessListRows.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

constexpr int objectRole = Qt::UserRole;
constexpr int imageRole = Qt::UserRole + 1;
constexpr int layerColumn = 1;

// Power demand to moisture flux and the columns after the notes are numbers,
// right-aligned; the names and notes are not.
bool IsNumberColumn(int column) {
    return (column >= 3 && column <= 7) || column > ProcessListRow::notesColumn;
}

Qt::Alignment ColumnAlignment(int column) {
    return (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A row of the list: its cells take the alignment of their column from here instead of
// each holding a value of its own, which a list of many processes would keep per cell.
class ProcessListItem : public QTreeWidgetItem {
public:
    QVariant data(int column, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(ColumnAlignment(column));
        return QTreeWidgetItem::data(column, role);
    }
};

// The unshaped width of texts in one font: the sum of their characters' advances, each
// character asked of the font once.
class CharacterAdvances {
public:
    explicit CharacterAdvances(const QFontMetricsF& fontMetrics) : metrics(fontMetrics) {}

    double Sum(const QString& text) {
        double sum = 0;
        for (const QChar character : text)
            sum += Advance(character);
        return sum;
    }

private:
    double Advance(QChar character) {
        auto [place, added] = advances.try_emplace(character.unicode(), 0.0);
        if (added)
            place->second = metrics.horizontalAdvance(character);
        return place->second;
    }

    const QFontMetricsF& metrics;
    std::unordered_map<char16_t, double> advances;
};

} // namespace

CProcessListWidget::CProcessListWidget(CPsycharDoc& doc, QWidget* parent)
    : QTreeWidget(parent), document(doc) {
    setColumnCount(ProcessListRow::columnCount);
    // A splitter pane: it shrinks as far as the user drags the bar, and scrolls.
    setMinimumSize(1, 1);
    QStringList headings;
    for (int column = 0; column < ProcessListRow::columnCount; ++column)
        headings << QString::fromStdString(LoadString(ProcessListRow::ColumnTitleId(column)));
    setHeaderLabels(headings);
    for (int column = 0; column < ProcessListRow::columnCount; ++column)
        headerItem()->setTextAlignment(column, ColumnAlignment(column));
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(16, 16));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!filling)
            SelectOnChart();
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        if (auto* process = dynamic_cast<CAirProcess*>(RowObject(row));
            process && IsEditableProcess(*process))
            emit ProcessActivated(process);
    });

    Rebuild();
    document.AddView(this);
}

CProcessListWidget::~CProcessListWidget() {
    document.RemoveView(this);
}

int CProcessListWidget::GetItemCount() const {
    return topLevelItemCount();
}

void CProcessListWidget::InsertRow(int index, const ProcessListRow::Texts& texts, int image,
                                   CSerializable* item) {
    auto* row = new ProcessListItem;
    for (int column = 0; column < ProcessListRow::columnCount; ++column)
        row->setText(column, QString::fromStdString(texts[static_cast<std::size_t>(column)]));
    row->setIcon(0, ProcessImage(image));
    row->setData(0, objectRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(item)));
    row->setData(0, imageRole, image);
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    const QScopedValueRollback<bool> scope(filling, true);
    insertTopLevelItem(index, row);
    contentWidths.clear();
}

void CProcessListWidget::FillList(CGrphObj& object) {
    if (const std::optional<ProcessListRow> row = MakeProcessListRow(object))
        InsertRow(GetItemCount(), row->texts, row->image, row->process);
}

void CProcessListWidget::DeleteRow(int index) {
    if (index < 0 || index >= GetItemCount())
        return;
    {
        const QScopedValueRollback<bool> scope(filling, true);
        delete takeTopLevelItem(index);
    }
    contentWidths.clear();
    FitColumns();
}

void CProcessListWidget::OnUpdate(CDocumentView*, int hint, CSerializable* object) {
    switch (hint) {
    case HINT_REBUILD:
        Rebuild();
        break;
    case HINT_OBJECT_ADDED:
        OnObjectAdded(object);
        break;
    case HINT_OBJECT_SELECTED:
        if (QTreeWidgetItem* row = FindRow(object))
            scrollToItem(row);
        break;
    default:
        break;
    }
}

CSerializable* CProcessListWidget::RowObject(const QTreeWidgetItem* row) {
    if (row == nullptr)
        return nullptr;
    return reinterpret_cast<CSerializable*>(row->data(0, objectRole).value<quintptr>());
}

int CProcessListWidget::RowImage(const QTreeWidgetItem* row) {
    return row ? row->data(0, imageRole).toInt() : -1;
}

QTreeWidgetItem* CProcessListWidget::FindRow(const CSerializable* object) const {
    if (object == nullptr)
        return nullptr;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        if (RowObject(topLevelItem(index)) == object)
            return topLevelItem(index);
    }
    return nullptr;
}

void CProcessListWidget::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    SelectOnChart();
}

void CProcessListWidget::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        FitColumns();
}

void CProcessListWidget::Rebuild() {
    {
        const QScopedValueRollback<bool> scope(filling, true);
        clear();
        contentWidths.clear();
        document.ForEachLayer([this](CLayer& layer) {
            if (document.ShowsUserLayer(layer))
                layer.ForEachObject([this](CLayer&, CGrphObj& object) { FillList(object); });
        });
    }
    FitColumns();
}

void CProcessListWidget::OnObjectAdded(CSerializable* object) {
    auto* added = dynamic_cast<CGrphObj*>(object);
    if (added == nullptr || FindRow(added))
        return;
    const auto* layer = dynamic_cast<const CLayer*>(added->GetLayer());
    if (layer == nullptr || !document.ShowsUserLayer(*layer))
        return;
    const int count = GetItemCount();
    FillList(*added);
    if (GetItemCount() != count) {
        SortByLayer();
        FitColumns();
    }
}

void CProcessListWidget::SortByLayer() {
    const QScopedValueRollback<bool> scope(filling, true);
    QTreeWidgetItem* selected = selectedItems().value(0);
    QTreeWidgetItem* current = currentItem();
    struct Row {
        QByteArray layerText;
        QTreeWidgetItem* item;
    };
    std::vector<Row> rows;
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem* item = takeTopLevelItem(0);
        rows.push_back({item->text(layerColumn).toUtf8(), item});
    }
    // QByteArray compares its bytes as unsigned values: a byte-wise, case-sensitive order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.layerText < b.layerText; });
    for (const Row& row : rows)
        addTopLevelItem(row.item);
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    if (selected)
        selected->setSelected(true);
}

void CProcessListWidget::SelectOnChart() {
    auto* process = dynamic_cast<CGrphObj*>(RowObject(selectedItems().value(0)));
    if (process == nullptr)
        return;
    document.SelectFromPane(this, process);
}

void CProcessListWidget::FitColumns() {
    const int count = ProcessListRow::columnCount;
    if (contentWidths.empty())
        for (int column = 0; column < count; ++column)
            contentWidths.push_back(ContentWidth(column));
    int total = 0;
    for (const int width : contentWidths)
        total += width;
    // What the width leaves over is shared; the first columns take the odd pixels.
    const int spare = std::max(0, viewport()->width() - total);
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, contentWidths[static_cast<std::size_t>(column)] + spare / count +
                                   (column < spare % count ? 1 : 0));
}

int CProcessListWidget::ContentWidth(int column) const {
    // Asking the style for every cell is slow in a long list. Each distinct text is taken
    // once. The sum of the characters' advances and the shaped width of a text differ by
    // little, so only the texts that come near the widest on the cheaper measure are
    // measured on the next one, and the style measures the few that are left.
    struct Text {
        int row;
        double width;
    };
    const QFontMetricsF metrics(font());
    CharacterAdvances advances(metrics);
    QSet<QString> seen;
    std::vector<Text> texts;
    double widestSum = 0;
    qsizetype longest = 0;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QString text = topLevelItem(index)->text(column);
        const qsizetype known = seen.size();
        seen.insert(text);
        if (seen.size() == known)
            continue;
        texts.push_back({index, advances.Sum(text)});
        widestSum = std::max(widestSum, texts.back().width);
        longest = std::max(longest, text.size());
    }
    // Kerning moves a pair of characters by well under a pixel at list sizes.
    const double sumSlack = 2.0 + static_cast<double>(longest);
    std::vector<Text> shaped;
    double widestShaped = 0;
    for (const Text& text : texts) {
        if (text.width + sumSlack < widestSum)
            continue;
        shaped.push_back(
            {text.row, metrics.horizontalAdvance(topLevelItem(text.row)->text(column))});
        widestShaped = std::max(widestShaped, shaped.back().width);
    }
    // The style rounds the same shaped width up to whole pixels.
    constexpr double shapedSlack = 2.0;
    int width = header()->sectionSizeHint(column);
    for (const Text& text : shaped)
        if (text.width + shapedSlack >= widestShaped)
            width = std::max(width, CellWidth(topLevelItem(text.row), column));
    return width;
}

int CProcessListWidget::CellWidth(QTreeWidgetItem* row, int column) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegate()->sizeHint(option, indexFromItem(row, column)).width();
}

bool CProcessListWidget::IsCellElided(QTreeWidgetItem* row, int column) const {
    return row && CellWidth(row, column) > columnWidth(column);
}

bool CProcessListWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    QTreeWidgetItem* row = itemFromIndex(index);
    if (row && IsCellElided(row, index.column()))
        QToolTip::showText(help->globalPos(), row->text(index.column()), viewport(),
                           visualRect(index));
    else
        QToolTip::hideText();
    return true;
}
