#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CPsycharDoc;
class QAction;
class QWidget;

// The weather data of a document in the editor: File > Import > Weather data... reads an
// EPW or CSV file (ReadWeatherFile, at the document's pressure and saturation model) into
// the document, View > Weather data shows or hides it on the chart, and Edit > Remove
// weather data takes it out. Each is one step of the document's history. A file that is
// refused is reported and changes nothing; lines left out are reported with the count and
// the first one's number.
class CWeatherCommands : public QObject {
    Q_OBJECT
public:
    // activeDocument gives the document the items act on (none without a document window);
    // messages belong to the window.
    CWeatherCommands(QWidget* window, std::function<CPsycharDoc*()> activeDocument);

    QAction* ImportItem() const { return importItem; }
    QAction* ShowItem() const { return showItem; }
    QAction* RemoveItem() const { return removeItem; }
    QAction* ConditionsItem() const { return conditionsItem; }
    QAction* EnergyItem() const { return energyItem; }

    // Enables the items for the document and checks the View item when its data is shown.
    void UpdateStates(const CPsycharDoc* document);

    // Reads the file into the document; false (after the message) when it was refused.
    bool ImportFrom(CPsycharDoc& document, const QString& path);

    // The file dialog; tests put their own in its place. An empty path: cancelled.
    std::function<QString(const CPsycharDoc& document)> askWeatherFile;
    // The messages; tests put their own in their place.
    std::function<void(const QString& message)> warn;
    std::function<void(const QString& message)> inform;

private:
    void Import();
    void ShowConditions();
    void ShowEnergy();
    QString DefaultWeatherFile(const CPsycharDoc& document);

    QWidget* window;
    std::function<CPsycharDoc*()> activeDocument;
    QAction* importItem;
    QAction* showItem;
    QAction* removeItem;
    QAction* conditionsItem;
    QAction* energyItem;
};
