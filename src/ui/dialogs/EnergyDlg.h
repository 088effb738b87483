#pragma once

#include "ui/logic/EnergyDlgModel.h"

#include <QDialog>

class CPsycharDoc;
class IEditHistory;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QTableWidget;

// The Annual Energy dialog: the outdoor point chosen from those that start a process, the
// table of the chain's processes with their heat, cooling and hours in operation over the
// weather data, the totals, and "Give it in the report", which marks the chosen point as the
// document's outdoor air (one undo step). The rules are EnergyDlgModel's.
class CEnergyDlg : public QDialog {
    Q_OBJECT
public:
    CEnergyDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent = nullptr);

    QComboBox* OutdoorBox() const { return outdoorBox; }
    QTableWidget* Table() const { return table; }
    QCheckBox* ReportBox() const { return reportBox; }
    QLabel* SourceLabel() const { return sourceLabel; }
    // The value text of each total, in their order.
    QStringList TotalTexts() const;

private:
    void ShowEnergy();

    CPsycharDoc& document;
    IEditHistory* history;
    EnergyDlgModel model;
    QComboBox* outdoorBox;
    QLabel* sourceLabel;
    QTableWidget* table;
    QFormLayout* totals;
    QCheckBox* reportBox;
};
