#include "ui/dialogs/ExportResolutionDlg.h"

#include "render/DocumentExport.h"
#include "ui/dialogs/DialogHelp.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CExportResolutionDlg::CExportResolutionDlg(const PageRect& exported, int dpi, QWidget* parent)
    : QDialog(parent), page(exported), resolution(new QSpinBox(this)),
      pictureSize(new QLabel(this)) {
    setObjectName(QStringLiteral("exportResolutionDlg"));
    setWindowTitle(tr("PNG Resolution"));
    resolution->setObjectName(QStringLiteral("resolution"));
    resolution->setRange(1, maxExportDpi);
    resolution->setSuffix(tr(" dpi"));
    resolution->setValue(dpi);
    resolution->setWhatsThis(tr("Dots per inch of the PNG image: a landscape A4 chart page is "
                                "about 1754 pixels wide at 150 dpi. The image may have at most "
                                "100 million pixels."));
    pictureSize->setObjectName(QStringLiteral("pictureSize"));
    pictureSize->setWhatsThis(tr("The size of the image at the resolution chosen."));
    pictureSize->setMinimumWidth(
        pictureSize->fontMetrics().horizontalAdvance(tr("Too large: at most 100 million pixels")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(resolution, &QSpinBox::valueChanged, this, &CExportResolutionDlg::ShowPictureSize);

    auto* form = new QFormLayout;
    form->addRow(tr("&Resolution:"), resolution);
    form->addRow(tr("Picture:"), pictureSize);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowPictureSize();
    EnableDialogHelp(this);
}

int CExportResolutionDlg::GetDpi() const {
    return resolution->value();
}

void CExportResolutionDlg::ShowPictureSize() {
    const int dpi = resolution->value();
    const bool fits = ExportImageFits(page, dpi);
    const QSize size = ExportImageSize(page, dpi);
    pictureSize->setText(fits ? tr("%1 × %2 pixels").arg(size.width()).arg(size.height())
                              : tr("Too large: at most 100 million pixels"));
    ok->setEnabled(fits);
}
