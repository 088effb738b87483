#pragma once

#include "ui/logic/WeatherDlgModel.h"

#include <QDialog>

#include <functional>

class CPsycharDoc;
class IEditHistory;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Weather dialog: the document's weather data with its design conditions (the rows of
// WeatherDlgModel) and "Place as point", which puts the chosen design condition on the
// active layer under the name typed, one step of the history each time. It stays open, so
// that both design points can be placed; Close ends it.
class CWeatherDlg : public QDialog {
    Q_OBJECT
public:
    // The document must hold weather data.
    CWeatherDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent = nullptr);

    // The value shown for a row; empty for a row the dialog does not show.
    QString GetValueText(WeatherDlgModel::Row row) const;
    QComboBox* ConditionBox() const { return conditionBox; }
    QLineEdit* NameEdit() const { return nameEdit; }
    QPushButton* PlaceButton() const { return placeButton; }

    // The message for a refused name; tests put their own in its place.
    std::function<void(const QString& message)> warn;

private:
    static QString LabelOf(WeatherDlgModel::Row row);
    WeatherDlgModel::Condition ChosenCondition() const;
    void ProposeName();
    void Place();

    CPsycharDoc& document;
    IEditHistory* history;
    WeatherDlgModel model;
    std::vector<std::pair<WeatherDlgModel::Row, QLabel*>> values;
    QComboBox* conditionBox;
    QLineEdit* nameEdit;
    QPushButton* placeButton;
    QLabel* placedNote;
};
