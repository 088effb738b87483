#pragma once

#include <QWidget>

// A page of the options sheet as the user sees it: it shows its model's values, writes
// every change back to the model at once and reports it. The sheet asks it for the edit
// of a refused field and for that field's name.
class COptionsPageWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows the model's values and the enabled states that follow from them.
    virtual void ShowModel() = 0;
    // The control a refused field takes the focus in (its edit, or what enables a disabled
    // one), and its label as the message names it.
    virtual QWidget* FieldWidget(int field) const = 0;
    virtual QString FieldName(int field) const = 0;

signals:
    // The user changed a value.
    void edited();
};
