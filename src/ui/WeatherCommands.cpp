#include "ui/WeatherCommands.h"

#include "document/PsycharDoc.h"
#include "file/WeatherReader.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/DocumentHistory.h"
#include "ui/dialogs/EnergyDlg.h"
#include "ui/dialogs/WeatherDlg.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <filesystem>
#include <utility>

CWeatherCommands::CWeatherCommands(QWidget* window, std::function<CPsycharDoc*()> activeDocument)
    : QObject(window), window(window), activeDocument(std::move(activeDocument)),
      importItem(new QAction(tr("&Weather data..."), this)),
      showItem(new QAction(tr("&Weather data"), this)),
      removeItem(new QAction(tr("Remove &weather data"), this)),
      conditionsItem(new QAction(tr("&Design conditions..."), this)),
      energyItem(new QAction(tr("Annual &energy..."), this)) {
    const QString title = QString::fromStdString(LoadString(IDS_APP_TITLE));
    warn = [this, title](const QString& message) {
        QMessageBox::warning(this->window, title, message);
    };
    inform = [this, title](const QString& message) {
        QMessageBox::information(this->window, title, message);
    };
    askWeatherFile = [this](const CPsycharDoc& document) { return DefaultWeatherFile(document); };
    importItem->setStatusTip(tr("Reads hourly weather data (EPW or CSV) onto the chart"));
    showItem->setStatusTip(tr("Shows or hides the weather data on the chart"));
    showItem->setCheckable(true);
    removeItem->setStatusTip(tr("Removes the weather data from the chart"));
    conditionsItem->setStatusTip(
        tr("Shows the design conditions of the weather data and places them as points"));
    connect(conditionsItem, &QAction::triggered, this, &CWeatherCommands::ShowConditions);
    energyItem->setStatusTip(
        tr("Shows the annual energy of the unit over the weather data, process by process"));
    connect(energyItem, &QAction::triggered, this, &CWeatherCommands::ShowEnergy);
    connect(importItem, &QAction::triggered, this, &CWeatherCommands::Import);
    connect(showItem, &QAction::triggered, this, [this](bool checked) {
        if (CPsycharDoc* document = this->activeDocument())
            DocumentHistory::Of(*document).Record(
                checked ? tr("Show weather data") : tr("Hide weather data"),
                [document, checked] { document->ShowWeather(checked); });
        UpdateStates(this->activeDocument());
    });
    connect(removeItem, &QAction::triggered, this, [this] {
        if (CPsycharDoc* document = this->activeDocument())
            DocumentHistory::Of(*document).Record(
                tr("Remove weather data"), [document] { document->SetWeather(std::nullopt); });
        UpdateStates(this->activeDocument());
    });
}

void CWeatherCommands::UpdateStates(const CPsycharDoc* document) {
    const bool hasWeather = document != nullptr && document->weather.has_value();
    importItem->setEnabled(document != nullptr);
    showItem->setEnabled(hasWeather);
    showItem->setChecked(hasWeather && document->weatherShown);
    removeItem->setEnabled(hasWeather);
    conditionsItem->setEnabled(hasWeather);
    energyItem->setEnabled(hasWeather);
}

void CWeatherCommands::ShowEnergy() {
    CPsycharDoc* document = activeDocument();
    if (document == nullptr || !document->weather)
        return;
    CEnergyDlg dialog(*document, &DocumentHistory::Of(*document), window);
    dialog.exec();
}

void CWeatherCommands::ShowConditions() {
    CPsycharDoc* document = activeDocument();
    if (document == nullptr || !document->weather)
        return;
    CWeatherDlg dialog(*document, &DocumentHistory::Of(*document), window);
    dialog.exec();
}

void CWeatherCommands::Import() {
    CPsycharDoc* document = activeDocument();
    if (document == nullptr)
        return;
    const QString path = askWeatherFile(*document);
    if (!path.isEmpty())
        ImportFrom(*document, path);
    UpdateStates(activeDocument());
}

bool CWeatherCommands::ImportFrom(CPsycharDoc& document, const QString& path) {
    const PointSettings& settings = document.settings.pointSettings;
    WeatherImport import = ReadWeatherFile(std::filesystem::path(path.toStdString()),
                                           {settings.pressure, settings.saturationOverIce});
    if (!import.data) {
        warn(tr("The weather data could not be read from %1.\n\n%2")
                 .arg(QDir::toNativeSeparators(path), QString::fromStdString(import.error)));
        return false;
    }
    const std::size_t hours = import.data->hours.size();
    DocumentHistory::Of(document).Record(tr("Import weather data"), [&document, &import] {
        document.SetWeather(std::move(import.data));
    });
    QStringList notes;
    if (import.badLines > 0)
        notes.append(tr("%1 hours were read. %2 lines could not be read as an hour and were left "
                        "out; the first of them is line %3.")
                         .arg(static_cast<qulonglong>(hours))
                         .arg(static_cast<qulonglong>(import.badLines))
                         .arg(static_cast<qulonglong>(import.firstBadLine)));
    if (import.phiUnit == PhiUnit::Fraction)
        notes.append(tr("The relative humidity (phi) was read as a fraction of 1, not in "
                        "percent: most of its values lie within 0 to 1, or its header says so."));
    if (!notes.isEmpty())
        inform(notes.join(QStringLiteral("\n\n")));
    return true;
}

QString CWeatherCommands::DefaultWeatherFile(const CPsycharDoc& document) {
    const QString folder = document.GetPathName().empty()
                               ? QString()
                               : QFileInfo(QString::fromStdString(document.GetPathName())).path();
    return QFileDialog::getOpenFileName(
        window, tr("Import weather data"), folder,
        tr("Weather data (*.epw *.csv)") + QStringLiteral(";;") + tr("EnergyPlus weather (*.epw)") +
            QStringLiteral(";;") + tr("CSV (*.csv)") + QStringLiteral(";;") + tr("All files (*)"));
}
