#pragma once

#include "chart/DC.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

// The resolution of a PNG export: dots per inch from 1 to the largest the export takes, with
// the size of the picture it makes. OK stays disabled while the picture would be larger
// than the export allows.
class CExportResolutionDlg : public QDialog {
    Q_OBJECT
public:
    CExportResolutionDlg(const PageRect& page, int dpi, QWidget* parent = nullptr);

    int GetDpi() const;
    QSpinBox* GetResolutionBox() const { return resolution; }

private:
    void ShowPictureSize();

    PageRect page;
    QSpinBox* resolution;
    QLabel* pictureSize;
    QPushButton* ok = nullptr;
};
