#include "ui/dialogs/EnergyDlg.h"

#include "ui/controls/ButtonEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

CEnergyDlg::CEnergyDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent)
    : QDialog(parent), document(document), history(history), model(document) {
    setObjectName(QStringLiteral("energyDialog"));
    setWindowTitle(tr("Annual Energy"));

    outdoorBox = new QComboBox(this);
    outdoorBox->setObjectName(QStringLiteral("outdoorBox"));
    outdoorBox->setWhatsThis(
        tr("The point of outdoor air: each hour of the weather data puts it at the hour's "
           "state, and the processes after it keep their set points."));
    for (const OutdoorAirMark& candidate : model.Candidates())
        outdoorBox->addItem(Text(EnergyDlgModel::CandidateText(candidate)));
    outdoorBox->setCurrentIndex(model.Chosen());
    auto* outdoorLabel = new QLabel(tr("&Outdoor air:"), this);
    outdoorLabel->setBuddy(outdoorBox);
    auto* outdoorRow = new QHBoxLayout;
    outdoorRow->addWidget(outdoorLabel);
    outdoorRow->addWidget(outdoorBox, 1);

    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(QStringLiteral("sourceLabel"));
    sourceLabel->setWordWrap(true);

    table = new QTableWidget(0, 5, this);
    table->setObjectName(QStringLiteral("energyTable"));
    table->setHorizontalHeaderLabels(
        {tr("Process"), tr("Type"), tr("Heat"), tr("Cooling"), tr("Hours in operation")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWhatsThis(tr("Each process of the chain: the heat it gives the air and the cooling "
                           "it takes from it over the year, and its hours in operation."));

    auto* totalsWidget = new QWidget(this);
    totals = new QFormLayout(totalsWidget);
    totals->setContentsMargins(0, 0, 0, 0);

    reportBox = new QCheckBox(tr("&Give it in the report"), this);
    reportBox->setObjectName(QStringLiteral("reportBox"));
    reportBox->setWhatsThis(
        tr("Marks the point as the outdoor air of the chart, so that the report ends with its "
           "annual energy. The mark is saved with the document."));

    auto* close = new CButtonEx(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setWhatsThis(tr("Closes the dialog."));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reportBox);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(outdoorRow);
    layout->addWidget(sourceLabel);
    layout->addWidget(table, 1);
    layout->addWidget(totalsWidget);
    layout->addLayout(buttons);

    connect(outdoorBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        model.Choose(this->document, index);
        ShowEnergy();
    });
    connect(reportBox, &QCheckBox::toggled, this, [this](bool checked) {
        model.SetReported(this->document, this->history, checked);
        const QSignalBlocker blocker(reportBox);
        reportBox->setChecked(model.IsReported(this->document));
    });
    ShowEnergy();
}

void CEnergyDlg::ShowEnergy() {
    sourceLabel->setText(Text(model.SourceText(document)));
    const std::vector<EnergyDlgModel::Row> rows = model.Rows();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const EnergyDlgModel::Row& each = rows[static_cast<std::size_t>(row)];
        const std::string* cells[] = {&each.name, &each.type, &each.heat, &each.cooling,
                                      &each.hours};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(Text(*cells[column]));
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    int width = table->frameWidth() * 2;
    for (int column = 0; column < table->columnCount(); ++column)
        width += table->columnWidth(column);
    table->setMinimumWidth(width);
    table->setMinimumHeight(table->horizontalHeader()->height() + table->frameWidth() * 2 +
                            table->verticalHeader()->defaultSectionSize() *
                                std::max(1, table->rowCount()));
    while (totals->rowCount() > 0)
        totals->removeRow(0);
    for (const EnergyDlgModel::Total& total : model.Totals()) {
        auto* value = new QLabel(Text(total.value));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addRow(Text(total.label), value);
    }
    reportBox->setEnabled(model.Energy().has_value());
    const QSignalBlocker blocker(reportBox);
    reportBox->setChecked(model.IsReported(document));
}

QStringList CEnergyDlg::TotalTexts() const {
    QStringList texts;
    for (int row = 0; row < totals->rowCount(); ++row)
        if (auto* label =
                qobject_cast<QLabel*>(totals->itemAt(row, QFormLayout::FieldRole)->widget()))
            texts.append(label->text());
    return texts;
}
