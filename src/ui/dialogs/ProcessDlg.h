#pragma once

#include "ui/logic/ProcessDlgRules.h"

#include <QDialog>

#include <optional>
#include <string>

class CEditEx;
class CLayer;
class CSliderCtrlEx;
class QDialogButtonBox;
class QLabel;

// The common part of the process creation dialogs: OK takes the controls' values into the
// dialog's model and closes only when its checks pass; otherwise the message is shown and
// the control the refusal names (by its dialog-control id) takes the focus. Every control
// carries its dialog-control id for the context help.
class CProcessDlg : public QDialog {
    Q_OBJECT
public:
    void accept() override;

    // The control of the dialog that carries the dialog-control id, or is named after it
    // ("control<id>"), or none.
    QWidget* FindControl(int controlId) const;
    QDialogButtonBox* GetButtons() const { return buttons; }

protected:
    CProcessDlg(const CLayer* activeLayer, const QString& title, QWidget* parent);

    // The standard controls a subclass made answer help requests from now on.
    void showEvent(QShowEvent* event) override;

    // The model's checks, once the controls' values are in it.
    virtual std::optional<ProcessDlgRefusal> CheckModel(const CLayer* activeLayer) = 0;

    // A name edit: any text, the name the model proposes.
    CEditEx* NameEdit(int controlId, const std::string& name);
    // A numeric edit showing the text.
    CEditEx* NumberEdit(int controlId, const std::string& text);
    CSliderCtrlEx* Slider(int controlId, const ParameterSlider& slider);
    QLabel* Label(int controlId, const QString& text);
    // OK and Cancel, created with the dialog; the subclass places them last.
    QDialogButtonBox* buttons;

private:
    const CLayer* activeLayer;
};
