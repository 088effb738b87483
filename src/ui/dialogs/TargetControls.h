#pragma once

#include <QGroupBox>

#include <string>

class CEditEx;
class ProcessTargetEntry;
class QCheckBox;
class QComboBox;
class QLabel;

// The target of a process creation dialog, bound to its ProcessTargetEntry: "End at a
// target", the quantity and its value with the unit. The quantity and the value are enabled
// with the box; the whole group only while the process can take a target (SetAvailable).
// The controls carry the entry's ids as object names and their own What's This texts.
class CTargetControls : public QGroupBox {
    Q_OBJECT
public:
    CTargetControls(ProcessTargetEntry& entry, QWidget* parent);

    // Whether the process as the dialog now stands takes a target (a spraying turned
    // adiabatic takes none).
    void SetAvailable(bool available);
    // The controls' values into the entry.
    void Store();

    QCheckBox* GetUseBox() const { return useBox; }
    QComboBox* GetQuantityBox() const { return quantityBox; }
    CEditEx* GetValueEdit() const { return valueEdit; }

private:
    void UpdateEnabled();
    static QString QuantityName(int quantity);
    static QString UnitLabel(const std::string& unit);

    ProcessTargetEntry& entry;
    QCheckBox* useBox;
    QComboBox* quantityBox;
    CEditEx* valueEdit;
    QLabel* unitLabel;
};
