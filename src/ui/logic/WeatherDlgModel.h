#pragma once

#include "chart/ChartState.h"
#include "document/DesignConditions.h"
#include "thermo/Air.h"
#include "ui/logic/PointDialogRules.h"

#include <optional>
#include <string>
#include <vector>

class CAirPoint;
class CPsycharDoc;
class IEditHistory;

// The rules of the Weather dialog: what it shows of a document's weather data (source,
// location, hours and the design conditions, computed in the document's saturation model
// at its pressure, values in its display units) and "Place as point", which puts the
// heating or the cooling design condition on the active layer as an air point.
class WeatherDlgModel {
public:
    // The rows of the dialog, in their order; the dialog gives each its label.
    enum class Row {
        Source,
        Location,
        Hours,
        Pressure,
        HeatingTemperature,   // 99.6 %
        HeatingHumidityRatio, // mean coincident
        CoolingTemperature,   // 0.4 %
        CoolingWetBulb,       // mean coincident
        Enthalpy,             // 0.4 %
        LowestTemperature,
        HighestTemperature,
        HighestHumidityRatio,
        HighestEnthalpy,
    };
    struct ShownRow {
        Row row;
        std::string value;
    };
    // The design conditions a point can be placed at.
    enum class Condition { Heating, Cooling };

    // The document must hold weather data.
    explicit WeatherDlgModel(const CPsycharDoc& document);

    const DesignConditions& Design() const { return design; }
    // The rows with their value texts; the location only where the data names a city.
    const std::vector<ShownRow>& Rows() const { return rows; }

    // The state of a design point: the heating dry bulb with its mean coincident humidity
    // ratio, the cooling dry bulb with its mean coincident wet bulb. A mean humidity ratio
    // beyond saturation at the dry bulb (hours in fog around it) is held on saturation, so
    // that the point keeps the design dry bulb.
    ChartState StateOf(Condition condition) const;
    // The name proposed for a design point on the active layer: the string table's name of
    // the condition, followed by " 2", " 3", ... where an object of the layer has it.
    std::string ProposedName(const CPsycharDoc& document, Condition condition) const;
    // Why the name cannot be given to a new point of the active layer; nothing when it can.
    static std::optional<DialogInputError> CheckName(const CPsycharDoc& document,
                                                     const std::string& name);
    // Why the condition cannot be placed: its state lies outside the temperatures or the
    // humidity ratios that the document's points take (a year colder than the chart's points
    // go); nothing when it can.
    std::optional<std::string> CheckState(const CPsycharDoc& document, Condition condition) const;
    // Places the point (1 kg/s of dry air, no isolines) as one step of the history, named as
    // every new point's, and tells the document's views. None (and nothing changes) when the name
    // or the state is refused or the document has no active layer.
    CAirPoint* Place(CPsycharDoc& document, IEditHistory* history, Condition condition,
                     const std::string& name) const;

private:
    CAir air; // the document's pressure, ranges and saturation model
    DesignConditions design;
    std::vector<ShownRow> rows;
};
