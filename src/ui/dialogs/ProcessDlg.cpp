#include "ui/dialogs/ProcessDlg.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SliderCtrlEx.h"
#include "ui/controls/StaticEx.h"
#include "ui/dialogs/DialogHelp.h"
#include "ui/dialogs/PointParameterEdits.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>

CProcessDlg::CProcessDlg(const CLayer* layer, const QString& title, QWidget* parent)
    : QDialog(parent),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      activeLayer(layer) {
    setWindowTitle(title);
    connect(buttons, &QDialogButtonBox::accepted, this, &CProcessDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CProcessDlg::reject);
}

void CProcessDlg::accept() {
    const std::optional<ProcessDlgRefusal> refusal = CheckModel(activeLayer);
    if (!refusal) {
        QDialog::accept();
        return;
    }
    QMessageBox::warning(this, QString::fromStdString(LoadString(IDS_APP_TITLE)),
                         CPointParameterEdits::Message(refusal->error));
    if (QWidget* control = FindControl(refusal->controlId)) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
}

void CProcessDlg::showEvent(QShowEvent* event) {
    EnableDialogHelp(this);
    QDialog::showEvent(event);
}

QWidget* CProcessDlg::FindControl(int controlId) const {
    for (QWidget* child : findChildren<QWidget*>())
        if (GetControlId(child) == controlId)
            return child;
    // The controls the help-id table does not know go by their object names.
    return findChild<QWidget*>(QStringLiteral("control%1").arg(controlId));
}

CEditEx* CProcessDlg::NameEdit(int controlId, const std::string& name) {
    CEditEx* edit = NumberEdit(controlId, name);
    edit->SetNumericOnly(false);
    edit->setAlignment(Qt::AlignLeft);
    return edit;
}

CEditEx* CProcessDlg::NumberEdit(int controlId, const std::string& text) {
    auto* edit = new CEditEx(this);
    SetControlId(edit, controlId);
    edit->setObjectName(QStringLiteral("control%1").arg(controlId));
    edit->setAlignment(Qt::AlignRight);
    edit->setText(QString::fromStdString(text));
    return edit;
}

CSliderCtrlEx* CProcessDlg::Slider(int controlId, const ParameterSlider& slider) {
    auto* control = new CSliderCtrlEx(this);
    SetControlId(control, controlId);
    control->setObjectName(QStringLiteral("control%1").arg(controlId));
    control->setRange(slider.GetMinimum(), slider.GetMaximum());
    control->setValue(slider.GetPosition());
    control->setMinimumWidth(200);
    return control;
}

QLabel* CProcessDlg::Label(int controlId, const QString& text) {
    auto* label = new CStaticEx(text, this);
    SetControlId(label, controlId);
    label->setObjectName(QStringLiteral("control%1").arg(controlId));
    return label;
}
