#pragma once

#include "chart/Zone.h"
#include "document/ZonePlace.h"
#include "thermo/DisplayUnits.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CPsycharDoc;
class IEditHistory;

// What the Zone dialog's OK refuses, with the field at fault.
struct ZoneDlgRefusal {
    enum Kind {
        EmptyName,   // the name is empty or blank
        NameTaken,   // another zone of the chosen layer has the name
        NotANumber,  // a bound's text is no number
        OutOfRange,  // a bound lies outside LimitsOf its quantity
        MinAboveMax, // a minimum above its maximum
        NoBound,     // every bound is empty: the zone would be the whole chart
        OffTheChart, // no state of the chart area meets the bounds
    };
    Kind kind;
    // The bound at fault (NotANumber, OutOfRange: that end; MinAboveMax: the minimum).
    ZoneQuantity quantity = ZoneQuantity::t;
    bool maximum = false;
    friend bool operator==(const ZoneDlgRefusal&, const ZoneDlgRefusal&) = default;
};

// The rules of the Zone dialog, for a new zone (Insert > Zone...) and for an existing one
// (Edit > Zone...): the preset to start from, the name, colour and layer, and each bound's
// minimum and maximum as the texts the user types (empty: open at that end). Choosing a
// preset writes its bounds into the texts, and its name while the name is still the one a
// preset gave; bound texts that read as a preset's bounds show that preset, others a user
// zone. Changing the layer of an existing zone moves it there.
//
// The texts are in the document's display units (t and tDewPoint in °F, x in g/kg, gr/lb
// or lb/lb, h in Btu/lb in inch-pound), the zone's bounds always SI. A text still as the
// model wrote it (opening, preset, limit) reads as the exact value behind it, so a bound
// the user leaves alone keeps its value in every unit system.
class CZoneDlgModel {
public:
    static constexpr int userZone = -1;
    static constexpr COLORREF newZoneColor = RGB(0, 128, 0);

    // A new zone on the active layer, from the first preset.
    explicit CZoneDlgModel(const CPsycharDoc& document);
    // The zone at the place, as it is; none of its values changed.
    CZoneDlgModel(const CPsycharDoc& document, const ZonePlace& place);

    bool IsNewZone() const { return !edited.has_value(); }

    // The index in ZonePresets() of the preset the bounds show, or userZone.
    int GetPreset() const { return preset; }
    // Takes the preset's bounds (userZone keeps the texts as they are).
    void ChoosePreset(int index);

    const std::string& GetBoundText(ZoneQuantity quantity, bool maximum) const;
    // The unit the quantity's texts are in ("%" for the relative humidity).
    const char* UnitText(ZoneQuantity quantity) const;
    // The SI value as the quantity's texts show it.
    std::string ShownText(ZoneQuantity quantity, double value) const;
    UnitSystem GetUnits() const { return units; }
    // LimitsOf the quantity in the unit of its texts.
    ValueRange ShownLimits(ZoneQuantity quantity) const;
    void SetBoundText(ZoneQuantity quantity, bool maximum, std::string text);
    // The ASHRAE 55 upper limit of the humidity ratio as the maximum of x.
    void AddHumidityRatioLimit();
    // That limit as AddHumidityRatioLimit writes it.
    std::string HumidityRatioLimitText() const;

    std::string name;
    COLORREF color = newZoneColor;
    // The user layer the zone goes to.
    std::string layer;
    // The document's user layers, which the layer box offers.
    const std::vector<std::string>& GetLayerNames() const { return layerNames; }

    // What OK refuses, first the name, then the bounds in the order t, phi, x, tDewPoint,
    // h (each minimum before its maximum), then a zone without a bound or one beside the
    // chart area; none when OK takes it.
    std::optional<ZoneDlgRefusal> Check() const;
    // The zone the texts describe (a bound that is no number is left open).
    Zone Result() const;
    // OK as one step of the history under the label, on the document the model was made
    // from: the new zone added to its layer, or
    // the edited one changed and moved (ReplaceZone). Whether the document changed: false
    // when Check refuses or nothing is different.
    bool Commit(CPsycharDoc& chart, IEditHistory* history, const std::string& label) const;

private:
    std::string& Text(ZoneQuantity quantity, bool maximum);
    // Shows the SI value (none: empty) and keeps it behind the text.
    void Write(ZoneQuantity quantity, bool maximum, const std::optional<double>& value);
    // The SI value of a text: none when empty or no number.
    std::optional<double> Read(ZoneQuantity quantity, bool maximum) const;
    // The unit of the quantity's texts when it is not its SI one.
    std::optional<Quantity> ShownQuantity(ZoneQuantity quantity) const;
    int MatchingPreset() const;
    std::optional<ZoneDlgRefusal> CheckBounds() const;

    const CPsycharDoc& document;
    UnitSystem units;
    std::optional<ZonePlace> edited;
    int preset = userZone;
    // The name the last chosen preset wrote, while the user has not typed another.
    std::string presetName;
    std::array<std::string, 2 * zoneQuantityCount> boundTexts;
    std::array<std::string, 2 * zoneQuantityCount> writtenTexts;
    std::array<std::optional<double>, 2 * zoneQuantityCount> writtenValues;
    std::vector<std::string> layerNames;
};
