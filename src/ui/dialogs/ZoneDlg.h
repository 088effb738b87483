#pragma once

#include "chart/ZoneBounds.h"
#include "ui/logic/ZoneDlgModel.h"

#include <QDialog>

#include <array>

class CColorComboBox;
class CEditEx;
class QComboBox;
class QPushButton;

// The Zone dialog, for a new zone and for an existing one: a preset to start from, the
// name, colour and layer, and the minimum and maximum of each bound (empty: open). OK
// refuses what the model refuses with a message and puts the focus on the field at fault;
// what it accepted is in the model, which the caller commits.
class CZoneDlg : public QDialog {
    Q_OBJECT
public:
    CZoneDlg(CZoneDlgModel& model, QWidget* parent = nullptr);

    QComboBox* GetPresetBox() const { return presetBox; }
    CEditEx* GetNameEdit() const { return nameEdit; }
    CColorComboBox* GetColorBox() const { return colorBox; }
    QComboBox* GetLayerBox() const { return layerBox; }
    CEditEx* GetBoundEdit(ZoneQuantity quantity, bool maximum) const;
    QPushButton* GetHumidityRatioLimitButton() const { return limitButton; }

    // The message of a refusal in the interface language.
    static QString RefusalText(const ZoneDlgRefusal& refusal, const CZoneDlgModel& model);

public slots:
    void accept() override;

private:
    // The ASHRAE 55 limit of x with its unit.
    QString HumidityRatioLimitText() const;
    void ShowBounds();
    void ShowPreset();

    CZoneDlgModel& model;
    QComboBox* presetBox;
    CEditEx* nameEdit;
    CColorComboBox* colorBox;
    QComboBox* layerBox;
    std::array<CEditEx*, 2 * zoneQuantityCount> boundEdits{};
    QPushButton* limitButton;
};
