#include "ui/dialogs/InfoDlg.h"

#include "ui/controls/ButtonEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/StaticEx.h"
#include "ui/logic/DialogControlIds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// The characters of a layer's name the dialog may widen to.
constexpr int longestShownName = 40;

// The control id of a row. The rows after the totals share the help of the totals' rows,
// in turn.
int RowControlId(int row) {
    constexpr int firstRows[] = {InfoDlgIds::name, InfoDlgIds::pointCount, InfoDlgIds::processCount,
                                 InfoDlgIds::heatTotal, InfoDlgIds::coolTotal};
    if (row < 5)
        return firstRows[row];
    return row % 2 == 1 ? InfoDlgIds::heatTotal : InfoDlgIds::coolTotal;
}

} // namespace

CInfoDlg::CInfoDlg(const LayerInformation& information, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("layerInformationDialog"));
    setWindowTitle(tr("Layer Information"));
    std::vector<QString> labels = {tr("Layer name:"), tr("Number of points:"),
                                   tr("Number of processes:"), tr("Total heat demand:"),
                                   tr("Total cool demand:")};
    std::vector<std::string> texts = {information.name, information.PointsText(),
                                      information.ProcessesText(), information.HeatTotalText(),
                                      information.CoolTotalText()};
    // The rooms' loads are no plant demand: a layer with room processes shows them apart.
    if (information.roomProcesses > 0) {
        labels.insert(labels.end(), {tr("Room sensible load:"), tr("Room latent load:")});
        texts.insert(texts.end(),
                     {information.RoomSensibleTotalText(), information.RoomLatentTotalText()});
    }
    // So are the recovered heat and the fans' power.
    if (information.recoveredHeatTotal) {
        labels.push_back(tr("Recovered heat:"));
        texts.push_back(information.RecoveredHeatTotalText());
    }
    if (information.fanPowerTotal) {
        labels.push_back(tr("Fan power:"));
        texts.push_back(information.FanPowerTotalText());
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    for (int row = 0; row < static_cast<int>(labels.size()); ++row) {
        const int controlId = RowControlId(row);
        auto* label = new CStaticEx(labels[row], this);
        SetControlId(label, controlId);
        auto* value = new CStaticEx(QString::fromStdString(texts[row]), this);
        value->setObjectName(QStringLiteral("value%1").arg(row));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        SetControlId(value, controlId);
        if (row == 0)
            value->SetElided(value->fontMetrics().averageCharWidth() * longestShownName);
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        values.push_back(value);
    }
    grid->setColumnMinimumWidth(1, 120);

    auto* ok = new CButtonEx(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    SetControlId(ok, StandardButtonIds::ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CInfoDlg::GetValueText(int row) const {
    return row >= 0 && row < static_cast<int>(values.size()) ? values[row]->text() : QString();
}
