#pragma once

#include "ui/logic/PointDialogRules.h"
#include "ui/logic/PointParameterBoxes.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class CEditEx;
class QGroupBox;
class QRadioButton;
class QWidget;

// The two groups both air point dialogs show, bound to their PointParameterBoxes: the
// parameters (temperature, the two humidity boxes with their mode buttons) and the fluxes
// (three boxes with their mode buttons). What the user types goes to the boxes' rules,
// and the texts they rewrite come back into the edits.
class CPointParameterEdits : public QObject {
    Q_OBJECT
public:
    // The labels of the flux group: its title and the three mode buttons.
    struct FluxLabels {
        QString title;
        QString volume;
        QString moist;
        QString dry;
    };

    // The control ids of the dialog's boxes and buttons, which key their help.
    struct ControlIds {
        int temperature;
        std::array<int, 2> humidityButtons; // relative humidity, humidity ratio
        int relativeHumidity;
        int humidityRatio;
        std::array<int, 3> fluxButtons; // volume, moist air mass, dry air mass
        std::array<int, 3> fluxEdits;
    };

    CPointParameterEdits(PointParameterBoxes& boxes, const FluxLabels& fluxLabels,
                         const ControlIds& ids, QWidget* parent);

    QGroupBox* GetParameterGroup() const { return parameterGroup; }
    QGroupBox* GetFluxGroup() const { return fluxGroup; }
    CEditEx* GetEdit(PointParameterBoxes::Box box) const { return edits[box]; }
    QRadioButton* GetHumidityButton(int mode) const { return humidityButtons[mode]; }
    QRadioButton* GetFluxButton(int mode) const { return fluxButtons[mode]; }

    // Shows the message of the input error over the parent and puts the focus where the
    // user must change something (the box, or nothing for a name: the caller focuses it).
    static QString Message(const DialogInputError& error);
    void ShowError(const DialogInputError& error, QWidget* parent) const;

private:
    void OnEdited(PointParameterBoxes::Box box, const QString& text);
    QString UnitLabel(PointParameterBoxes::Box box) const;
    // Texts and enabled states from the boxes; the edit being typed in keeps its text.
    void Refresh(std::optional<PointParameterBoxes::Box> typed);
    void RefreshEnabled();

    PointParameterBoxes& boxes;
    QGroupBox* parameterGroup;
    QGroupBox* fluxGroup;
    std::array<CEditEx*, PointParameterBoxes::boxCount> edits{};
    std::array<QRadioButton*, 2> humidityButtons{};
    std::array<QRadioButton*, 3> fluxButtons{};
};
