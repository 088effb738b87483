#pragma once

#include "ui/dialogs/OptionsPageWidget.h"
#include "ui/logic/ChartPageModel.h"

#include <array>

class CColorComboBox;
class CEditEx;
class CSliderCtrlEx;
class CSpinButtonCtrlEx;
class CStaticEx;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The Diagram page: orientation with its picture, background and diagram colours, the four
// margins in cm with their spins, the stamp size slider with its picture, the check box of
// saturation over ice, and the chart range: a preset that Use hands to the sheet
// (presetChosen), and whether new charts start with it (kept in the profile at once).
class CChartDlg : public COptionsPageWidget {
    Q_OBJECT
public:
    CChartDlg(CChartPageModel& model, QWidget* parent = nullptr);

    void ShowModel() override;
    QWidget* FieldWidget(int field) const override;
    QString FieldName(int field) const override;

    QRadioButton* GetLandscapeButton() const { return landscape; }
    QRadioButton* GetPortraitButton() const { return portrait; }
    CStaticEx* GetOrientationPicture() const { return orientationPicture; }
    CColorComboBox* GetBackgroundBox() const { return backgroundBox; }
    CColorComboBox* GetDiagramBox() const { return diagramBox; }
    CEditEx* GetMarginEdit(CChartPageModel::Margin margin) const { return marginEdits[margin]; }
    CSpinButtonCtrlEx* GetMarginSpin(CChartPageModel::Margin margin) const {
        return marginSpins[margin];
    }
    CSliderCtrlEx* GetStampSlider() const { return stampSlider; }
    CStaticEx* GetStampPicture() const { return stampPicture; }
    QCheckBox* GetSaturationOverIceBox() const { return saturationOverIceBox; }
    QComboBox* GetPresetBox() const { return presetBox; }
    QPushButton* GetUsePresetButton() const { return usePresetButton; }
    QCheckBox* GetNewChartsBox() const { return newChartsBox; }

signals:
    // Use: the sheet takes the preset of that number (ChartPreset).
    void presetChosen(int preset);

private:
    // The names of the chart ranges, their bounds in the units.
    static QStringList PresetTexts(UnitSystem units);
    void ShowPictures();
    void ShowNewChartsBox();

    CChartPageModel& model;
    QRadioButton* landscape;
    QRadioButton* portrait;
    CStaticEx* orientationPicture;
    CColorComboBox* backgroundBox;
    CColorComboBox* diagramBox;
    std::array<CEditEx*, CChartPageModel::marginCount> marginEdits{};
    std::array<CSpinButtonCtrlEx*, CChartPageModel::marginCount> marginSpins{};
    std::array<QString, CChartPageModel::marginCount> marginLabels;
    CSliderCtrlEx* stampSlider;
    CStaticEx* stampPicture;
    QCheckBox* saturationOverIceBox;
    QComboBox* presetBox;
    QPushButton* usePresetButton;
    QCheckBox* newChartsBox;
    bool showing = false;
};
