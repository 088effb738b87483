#pragma once

#include "ui/logic/LayerInformation.h"

#include <QDialog>

class CStaticEx;

// The Layer Information dialog: a layer's name, its numbers of points and processes and
// its total heat and cool demands, with an OK button.
class CInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInfoDlg(const LayerInformation& information, QWidget* parent = nullptr);

    // The value shown beside each label, in the order name, points, processes, heat, cool.
    QString GetValueText(int row) const;

private:
    std::vector<CStaticEx*> values;
};
