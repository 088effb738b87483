#include "cli/DocumentBuilder.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/ChartSettings.h"
#include "chart/StateRanges.h"
#include "chart/ZonePresets.h"
#include "cli/JsonValue.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/AnnualEnergy.h"
#include "document/ChartSettingsRecord.h"
#include "document/DragParameters.h"
#include "document/FanEdits.h"
#include "document/FluxPropagation.h"
#include "document/HeatRecoveryEdits.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/ProcessCompletion.h"
#include "document/ProcessParameters.h"
#include "document/ProcessStates.h"
#include "document/ProcessTarget.h"
#include "document/PsycharDoc.h"
#include "document/RoomProcess.h"
#include "document/SettingsLimits.h"
#include "document/StateInput.h"
#include "file/WeatherReader.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/AirFlux.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The Edit Layer dialog's colour for a new layer, RGB(0, 0, 255).
constexpr double defaultLayerColor = 16711680.0;
// A zone's colour when the description gives none: RGB(0, 128, 0).
constexpr double defaultZoneColor = 32768.0;
constexpr std::size_t maxZonesPerLayer = 1000;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A message of the editor on one line: its paragraphs joined by a space.
std::string OneLine(std::string message) {
    for (std::size_t at = message.find('\n'); at != std::string::npos;
         at = message.find('\n', at)) {
        const std::size_t end = message.find_first_not_of('\n', at);
        message.replace(at, (end == std::string::npos ? message.size() : end) - at, " ");
    }
    return message;
}

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DescriptionError{where + ": " + what};
}

// One object of the description with the place it has there, for the messages.
class Entry {
public:
    Entry(const JsonValue& value, std::string where) : value_(value), where_(std::move(where)) {
        if (!value.IsObject())
            Fail(where_, "must be an object");
    }

    const std::string& Where() const { return where_; }
    const JsonValue& Raw() const { return value_; }
    bool Has(const char* key) const { return value_.Find(key) != nullptr; }
    const JsonValue* Find(const char* key) const { return value_.Find(key); }

    void AllowKeys(std::initializer_list<const char*> keys) const {
        for (const JsonValue::Member& member : value_.AsObject()) {
            bool known = false;
            for (const char* key : keys)
                known = known || member.first == key;
            if (!known)
                Fail(where_, "unknown key " + Quoted(member.first));
        }
    }

    const JsonValue& Required(const char* key) const {
        const JsonValue* value = value_.Find(key);
        if (value == nullptr)
            Fail(where_, std::string("needs ") + Quoted(key));
        return *value;
    }

    std::optional<double> OptionalNumber(const char* key) const {
        const JsonValue* value = value_.Find(key);
        if (value == nullptr)
            return std::nullopt;
        if (!value->IsNumber())
            Fail(where_, Quoted(key) + " must be a number");
        return value->AsNumber();
    }

    double Number(const char* key) const {
        Required(key);
        return *OptionalNumber(key);
    }

    // A number of the key within the range, or the default when the key is absent.
    double NumberIn(const char* key, ValueRange range, std::optional<double> fallback) const {
        const std::optional<double> value = fallback ? OptionalNumber(key) : Number(key);
        const double number = value.value_or(fallback.value_or(0.0));
        if (!range.Contains(number))
            FailRange(key, range);
        return number;
    }

    // A parameter of a process dialog: within its range, its default when absent.
    double Parameter(const char* key, const ProcessParameterRule& rule) const {
        return NumberIn(key, rule.range, rule.defaultValue);
    }

    [[noreturn]] void FailRange(const char* key, ValueRange range) const {
        Fail(where_,
             Quoted(key) + " must lie between " + Text(range.low) + " and " + Text(range.high));
    }

    bool Boolean(const char* key, bool fallback) const {
        const JsonValue* value = value_.Find(key);
        if (value == nullptr)
            return fallback;
        if (!value->IsBoolean())
            Fail(where_, Quoted(key) + " must be true or false");
        return value->AsBoolean();
    }

    std::string Name(const char* key) const {
        const JsonValue& value = Required(key);
        if (!value.IsString() || value.AsString().empty())
            Fail(where_, Quoted(key) + " must be a name (a text that is not empty)");
        return value.AsString();
    }

    static std::string Text(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", value);
        return buffer;
    }

private:
    const JsonValue& value_;
    std::string where_;
};

const JsonValue::Array& ArrayOf(const Entry& entry, const char* key, std::size_t maxItems) {
    static const JsonValue::Array none;
    const JsonValue* value = entry.Find(key);
    if (value == nullptr)
        return none;
    if (!value->IsArray())
        Fail(entry.Where(), Quoted(key) + " must be an array");
    if (value->AsArray().size() > maxItems)
        Fail(entry.Where(),
             Quoted(key) + " holds more than " + std::to_string(maxItems) + " entries");
    return value->AsArray();
}

std::string Indexed(const std::string& where, const char* key, std::size_t index) {
    return where + (where.empty() ? "" : ".") + key + "[" + std::to_string(index) + "]";
}

class Builder {
public:
    Builder(const JsonValue& description, const DescriptionLimits& limits,
            std::filesystem::path folder)
        : root_(description, "description"), limits_(limits), folder_(std::move(folder)) {}

    std::unique_ptr<CPsycharDoc> Build() {
        root_.AllowKeys({"style", "pressure", "saturationOverIce", "settings", "layers", "edits",
                         "weather", "outdoorAir"});
        document_ = std::make_unique<CPsycharDoc>();
        document_->NewDocument();
        ApplySettings();
        ReadWeather();
        // The states are computed in the diagram point, as the chart view computes the
        // state under the pointer; the file keeps what the chart's rebuild left there, as
        // an open and a new document have it, so that the first save changes nothing.
        const CAir rebuilt = Calculator();
        const JsonValue::Array& layers = ArrayOf(root_, "layers", limits_.maxLayers);
        std::vector<LayerEnd> ends;
        for (std::size_t i = 0; i < layers.size(); ++i)
            ends.push_back(BuildLayer(Entry(layers[i], Indexed("", "layers", i)), i));
        const JsonValue::Array& edits = ArrayOf(root_, "edits", limits_.maxEdits);
        for (std::size_t i = 0; i < edits.size(); ++i)
            ApplyEdit(Entry(edits[i], Indexed("", "edits", i)));
        FinishLayers(ends);
        MarkOutdoorAir();
        Calculator() = rebuilt;
        document_->SetModifiedFlag(false);
        return std::move(document_);
    }

private:
    // What a layer is to be once every object is made.
    struct LayerEnd {
        std::string name;
        bool visible = true;
        bool active = false;
    };

    // --- Weather data ---

    void ReadWeather() {
        const JsonValue* file = root_.Find("weather");
        if (file == nullptr)
            return;
        if (!file->IsString() || file->AsString().empty())
            Fail("weather", "must be the name of a weather file");
        const std::filesystem::path path = folder_ / file->AsString();
        const PointSettings& point = document_->settings.pointSettings;
        WeatherImport import = ReadWeatherFile(path, {point.pressure, point.saturationOverIce});
        if (!import.data)
            Fail("weather", path.string() + ": " + OneLine(import.error));
        if (import.badLines > 0)
            Fail("weather", path.string() + ": " + std::to_string(import.badLines) +
                                " lines are no hour, the first at line " +
                                std::to_string(import.firstBadLine));
        document_->SetWeather(std::move(import.data));
    }

    // The point named as outdoor air, whose annual energy the report gives.
    void MarkOutdoorAir() {
        const JsonValue* name = root_.Find("outdoorAir");
        if (name == nullptr)
            return;
        if (!name->IsString())
            Fail("outdoorAir", "must be the name of a point");
        const CAirPoint* point = FindOutdoorPoint(*document_, name->AsString());
        if (point == nullptr)
            Fail("outdoorAir", "no point is named " + name->AsString());
        document_->SetOutdoorAir(OutdoorAirMark{point->GetLayer()->GetName(), point->GetName()});
    }

    // --- Chart settings ---

    void ApplySettings() {
        ChartSettings settings = document_->settings;
        if (const JsonValue* style = root_.Find("style")) {
            if (!style->IsString() || (style->AsString() != "eu" && style->AsString() != "usa"))
                Fail("style", "must be \"eu\" or \"usa\"");
            if (style->AsString() == "usa")
                SwitchChartStyle(settings);
        }
        const bool pressureGiven = root_.Has("pressure");
        if (pressureGiven)
            settings.pointSettings.pressure = root_.Number("pressure");
        if (const JsonValue* values = root_.Find("settings")) {
            const Entry entry(*values, "settings");
            for (const JsonValue::Member& member : values->AsObject()) {
                if (pressureGiven && member.first == "pointSettings.pressure")
                    Fail("settings", "\"pointSettings.pressure\" repeats \"pressure\"");
                SetSavedField(settings, member.first, member.second);
            }
        }
        settings.pointSettings.saturationOverIce = root_.Boolean("saturationOverIce", false);
        if (const std::optional<std::string> field = FindUnusableSetting(settings))
            Fail(*field == "pointSettings.pressure" && pressureGiven ? "pressure" : "settings",
                 Quoted(*field) + " is outside the values a chart can take");
        document_->ApplySettings(settings, HINT_REBUILD);
    }

    static void SetSavedField(ChartSettings& settings, const std::string& name,
                              const JsonValue& value) {
        bool found = false;
        ForEachSavedField(settings, [&](const char* fieldName, auto& field) {
            if (found || name != fieldName)
                return;
            found = true;
            using Field = std::remove_reference_t<decltype(field)>;
            const std::string where = "settings." + name;
            if (!value.IsNumber())
                Fail(where, "must be a number");
            const double number = value.AsNumber();
            if constexpr (std::is_same_v<Field, double>) {
                field = number;
            } else {
                if (number != std::floor(number) ||
                    number < static_cast<double>(std::numeric_limits<Field>::min()) ||
                    number > static_cast<double>(std::numeric_limits<Field>::max()))
                    Fail(where, "must be a whole number from " +
                                    std::to_string(std::numeric_limits<Field>::min()) + " to " +
                                    std::to_string(std::numeric_limits<Field>::max()));
                field = static_cast<Field>(number);
            }
        });
        if (!found)
            Fail("settings", "unknown setting " + Quoted(name));
    }

    // --- States ---

    CAir& Calculator() const { return document_->GetDiagramPoint()->air; }

    // A state given as x and h, t and phi (percent), or t and x, as the point dialogs and
    // psychar-cli state take it.
    ChartState StateOf(const Entry& entry) const {
        const bool hasT = entry.Has("t"), hasX = entry.Has("x");
        const bool hasPhi = entry.Has("phi"), hasH = entry.Has("h");
        StateInput input;
        if (hasX && hasH && !hasT && !hasPhi) {
            input = {StateInput::Given::HumidityRatioAndEnthalpy, entry.Number("x"),
                     entry.Number("h")};
        } else if (hasT && hasPhi && !hasX && !hasH) {
            input = {StateInput::Given::TemperatureAndHumidity, 0.0, 0.0, entry.Number("t"),
                     entry.Number("phi")};
        } else if (hasT && hasX && !hasPhi && !hasH) {
            input = {StateInput::Given::TemperatureAndHumidityRatio, entry.Number("x"), 0.0,
                     entry.Number("t")};
        } else {
            Fail(entry.Where(), "give the state as \"x\" and \"h\", \"t\" and \"phi\", or "
                                "\"t\" and \"x\"");
        }
        const CAir& air = Calculator();
        switch (CheckPointInput(air, input)) {
        case StateInputFault::None:
            break;
        case StateInputFault::Temperature:
            entry.FailRange("t", pointTemperatureRange);
        case StateInputFault::RelativeHumidity:
            entry.FailRange("phi", relativeHumidityRange);
        case StateInputFault::HumidityRatio:
            entry.FailRange("x", pointHumidityRatioRange);
        case StateInputFault::StateTemperature:
            Fail(entry.Where(), "the state of \"x\" and \"h\" lies outside -50 to 800 deg C");
        case StateInputFault::NoFiniteState:
            Fail(entry.Where(), "the state has no finite humidity ratio and enthalpy");
        }
        return StateFromInput(air, input);
    }

    // The page position of a state the pointer is taken to, which must lie over the chart
    // area where the chart view follows the pointer.
    PagePoint PointerAt(const Entry& entry, ChartState state) const {
        const PagePoint pointer = ToPage(document_->GetCoordSystem(), state);
        const ChartState under = FromPage(document_->GetCoordSystem(), pointer);
        if (!document_->GetChartArea()->GetRect().Contains(pointer) || under.x < 0.0)
            Fail(entry.Where(), "the state lies outside the chart area");
        return pointer;
    }

    // The dry-air flux (kg/s) of a state from at most one of the three fluxes, computed
    // with the state's x and v; none when no flux is given.
    static std::optional<double> DryAirFluxOf(const Entry& entry, const CAir& air) {
        const char* given = nullptr;
        for (const char* key : {"dryAirFlux", "volumeFlux", "moistFlux"}) {
            if (!entry.Has(key))
                continue;
            if (given != nullptr)
                Fail(entry.Where(),
                     "give one flux, not both " + Quoted(given) + " and " + Quoted(key));
            given = key;
        }
        if (given == nullptr)
            return std::nullopt;
        const double value = entry.Number(given);
        if (!(value > 0.0))
            Fail(entry.Where(), Quoted(given) + " must be above 0");
        double dry = value;
        if (std::string(given) == "volumeFlux")
            dry = DryAirFluxOfVolume(value / 3600.0, air.x, air.v);
        else if (std::string(given) == "moistFlux")
            dry = DryAirFluxOfMoistAir(value, air.x);
        if (!std::isfinite(dry) || !(dry > 0.0))
            Fail(entry.Where(), "the flux gives no finite dry-air flux");
        return dry;
    }

    // --- Layers and points ---

    LayerEnd BuildLayer(const Entry& entry, std::size_t index) {
        entry.AllowKeys({"name", "color", "visible", "active", "points", "processes", "zones"});
        LayerEnd end{entry.Name("name"), entry.Boolean("visible", true),
                     entry.Boolean("active", false)};
        const double color = entry.NumberIn("color", {0.0, 16777215.0}, defaultLayerColor);
        if (color != std::floor(color))
            Fail(entry.Where(), "\"color\" must be a whole number (0xBBGGRR)");
        if (end.active && !end.visible)
            Fail(entry.Where(), "the active layer is always visible");
        if (document_->FindLayer(end.name) != nullptr &&
            !(index == 0 && document_->FindLayer(end.name) == document_->GetActiveLayer()))
            Fail(entry.Where(), "a layer named " + Quoted(end.name) + " exists already");
        CLayer* layer = nullptr;
        if (index == 0) {
            // The first layer is the new document's "Layer1", renamed as the Edit Layer
            // dialog renames it.
            layer = document_->GetActiveLayer();
            layer->SetName(end.name);
            layer->SetColor(static_cast<COLORREF>(color));
        } else {
            layer = document_->AddLayer(end.name, static_cast<COLORREF>(color), true);
        }
        // Objects are created on the active layer.
        document_->SetActiveLayer(end.name);

        const JsonValue::Array& points = ArrayOf(entry, "points", limits_.maxPointsPerLayer);
        for (std::size_t i = 0; i < points.size(); ++i)
            AddPoint(Entry(points[i], Indexed(entry.Where(), "points", i)), *layer);
        const JsonValue::Array& processes =
            ArrayOf(entry, "processes", limits_.maxProcessesPerLayer);
        for (std::size_t i = 0; i < processes.size(); ++i)
            AddProcess(Entry(processes[i], Indexed(entry.Where(), "processes", i)), *layer);
        const JsonValue::Array& zones = ArrayOf(entry, "zones", maxZonesPerLayer);
        for (std::size_t i = 0; i < zones.size(); ++i)
            AddZone(Entry(zones[i], Indexed(entry.Where(), "zones", i)), *layer);
        return end;
    }

    // A zone from a preset, from bounds, or from a preset with bounds that replace or add
    // to its own (the 0.012 kg/kg limit of x on a comfort zone).
    void AddZone(const Entry& entry, CLayer& layer) {
        entry.AllowKeys({"name", "color", "preset", "bounds"});
        Zone zone;
        if (entry.Has("preset")) {
            const ZonePreset* preset = FindZonePreset(entry.Name("preset"));
            if (preset == nullptr)
                Fail(entry.Where(), "\"preset\" must be \"en16798-II-heating\", "
                                    "\"en16798-II-cooling\", \"tc99-recommended\" or \"tc99-A1\"");
            zone.bounds = preset->bounds;
            zone.name = LoadString(preset->nameId);
        } else if (!entry.Has("bounds")) {
            Fail(entry.Where(), "give a \"preset\" or \"bounds\"");
        }
        if (entry.Has("name") || zone.name.empty())
            zone.name = entry.Name("name");
        const double color = entry.NumberIn("color", {0.0, 16777215.0}, defaultZoneColor);
        if (color != std::floor(color))
            Fail(entry.Where(), "\"color\" must be a whole number (0xBBGGRR)");
        zone.color = static_cast<COLORREF>(color);
        if (entry.Has("bounds"))
            ReadZoneBounds(Entry(entry.Required("bounds"), entry.Where() + ".bounds"), zone.bounds);
        for (const Zone& other : layer.GetZones())
            if (other.name == zone.name)
                Fail(entry.Where(), "a zone named " + Quoted(zone.name) + " exists on the layer");
        // As the zone dialog: a zone is a part of the chart, neither all of it nor none.
        const ZoneBounds& bounds = zone.bounds;
        if (!bounds.t.IsSet() && !bounds.phi.IsSet() && !bounds.x.IsSet() &&
            !bounds.tDewPoint.IsSet() && !bounds.h.IsSet())
            Fail(entry.Where(), "give the zone at least one bound");
        document_->TraceZone(zone);
        if (zone.outline.empty())
            Fail(entry.Where(), "no state of the chart meets the bounds");
        layer.GetZones().push_back(std::move(zone));
    }

    static void ReadZoneBounds(const Entry& entry, ZoneBounds& bounds) {
        entry.AllowKeys({"t", "phi", "x", "tDewPoint", "h"});
        const std::pair<const char*, ZoneQuantity> keys[] = {{"t", ZoneQuantity::t},
                                                             {"phi", ZoneQuantity::phi},
                                                             {"x", ZoneQuantity::x},
                                                             {"tDewPoint", ZoneQuantity::tDewPoint},
                                                             {"h", ZoneQuantity::h}};
        for (const auto& [key, quantity] : keys) {
            ReadZoneRange(entry, key, RangeOf(bounds, quantity), LimitsOf(quantity));
        }
    }

    // [min, max], either end null for none.
    static void ReadZoneRange(const Entry& entry, const char* key, ZoneRange& range,
                              ValueRange allowed) {
        const JsonValue* value = entry.Find(key);
        if (value == nullptr)
            return;
        const std::string message = Quoted(key) + " must be [min, max] (numbers between " +
                                    Entry::Text(allowed.low) + " and " + Entry::Text(allowed.high) +
                                    ", or null)";
        if (!value->IsArray() || value->AsArray().size() != 2)
            Fail(entry.Where(), message);
        ZoneRange read;
        for (std::size_t end = 0; end < 2; ++end) {
            const JsonValue& item = value->AsArray()[end];
            if (item.GetType() == JsonValue::Type::Null)
                continue;
            if (!item.IsNumber() || !allowed.Contains(item.AsNumber()))
                Fail(entry.Where(), message);
            (end == 0 ? read.min : read.max) = item.AsNumber();
        }
        if (read.min && read.max && *read.min > *read.max)
            Fail(entry.Where(), Quoted(key) + ": the minimum lies above the maximum");
        range = read;
    }

    void AddPoint(const Entry& entry, const CLayer& layer) {
        entry.AllowKeys(
            {"name", "t", "x", "phi", "h", "dryAirFlux", "volumeFlux", "moistFlux", "isolines"});
        const std::string name = entry.Name("name");
        const ChartState state = StateOf(entry);
        const bool isolines = entry.Boolean("isolines", false);
        RefuseTakenName(entry, layer, name);
        CAirPoint* point =
            document_->AddPoint(state.x, state.h, name, isolines ? CursorIsolines() : IsolineSet{});
        if (point == nullptr)
            Fail(entry.Where(), "the point " + Quoted(name) + " cannot be added");
        if (const std::optional<double> flux = DryAirFluxOf(entry, point->air))
            point->dryAirFlux = *flux;
    }

    static void RefuseTakenName(const Entry& entry, const CLayer& layer, const std::string& name) {
        if (layer.FindObject(name) != nullptr)
            Fail(entry.Where(),
                 "an object named " + Quoted(name) + " is on layer " + Quoted(layer.GetName()));
    }

    static CAirPoint& FindPoint(const Entry& entry, const CLayer& layer, const std::string& name) {
        auto* point = dynamic_cast<CAirPoint*>(layer.FindObject(name));
        if (point == nullptr)
            Fail(entry.Where(),
                 "there is no point " + Quoted(name) + " on layer " + Quoted(layer.GetName()));
        return *point;
    }

    static void RefuseStartedPoint(const Entry& entry, const CAirPoint& point) {
        if (point.StartsProcess())
            Fail(entry.Where(),
                 "the point " + Quoted(point.GetName()) + " already starts a process");
    }

    // --- Processes ---

    void AddProcess(const Entry& entry, const CLayer& layer) {
        const JsonValue& typeValue = entry.Required("type");
        const std::string type = typeValue.IsString() ? typeValue.AsString() : std::string();
        if (type == "room") {
            AddRoomProcess(entry, layer);
            return;
        }
        if (type == "fan") {
            AddFan(entry, layer);
            return;
        }
        if (type == "heatRecovery") {
            AddHeatRecovery(entry, layer);
            return;
        }
        struct Kind {
            const char* name;
            ProcessType type;
        };
        static const Kind kinds[] = {
            {"heating", ProcessType::Heating},   {"cooling", ProcessType::Cooling},
            {"spraying", ProcessType::Spraying}, {"steam", ProcessType::SteamInjection},
            {"mixing", ProcessType::Mixing},     {"polytropic", ProcessType::Polytropic},
        };
        const Kind* kind = nullptr;
        for (const Kind& candidate : kinds)
            kind = type == candidate.name ? &candidate : kind;
        if (kind == nullptr)
            Fail(entry.Where(), "\"type\" must be heating, cooling, spraying, steam, mixing, "
                                "polytropic, room, fan or heatRecovery");
        const bool mixing = kind->type == ProcessType::Mixing;
        const std::string endName = entry.Name("end");
        const std::string startName = entry.Name("start");
        const std::string where =
            entry.Where() + " (" + type + " " + startName + "->" + endName + ")";
        const Entry described(entry.Raw(), where);

        std::unique_ptr<CAirProcess> process = MakeProcess(described, kind->type);
        CAirPoint& start = FindPoint(described, layer, startName);
        RefuseStartedPoint(described, start);
        RefuseTakenName(described, layer, endName);
        CAirPoint* second = nullptr;
        if (mixing) {
            second = &FindPoint(described, layer, described.Name("second"));
            if (second == &start)
                Fail(where, "the second inlet must be another point than the start");
            RefuseStartedPoint(described, *second);
            if (process->RemovesFog()) {
                if (process->GetFogFreeName() == endName)
                    Fail(where, "\"fogFreeName\" must differ from \"end\"");
                RefuseTakenName(described, layer, process->GetFogFreeName());
            }
        }

        // The press on the start point, the drag to the target and the release.
        process->SetStartPoint(&start);
        if (mixing) {
            process->TrackEnd(nullptr, second->GetPagePosition());
            process->SetSecondPoint(second);
        } else {
            if (const std::optional<ProcessTarget> value = TargetValue(described))
                ReachTargetValue(described, *process, *value);
            else
                process->TrackEnd(nullptr, DragTarget(described, start));
            FixDragParameters(*process, *document_->GetDiagramPoint());
        }
        const CompletedProcess completed =
            CompleteProcess(*document_, std::move(process), endName, CursorIsolines());
        if (completed.error != CompletionError::None)
            Fail(where, "the process cannot be completed");
    }

    std::unique_ptr<CAirProcess> MakeProcess(const Entry& entry, ProcessType type) const {
        int option = 0;
        double parameter1 = 0.0;
        switch (type) {
        case ProcessType::Cooling:
            entry.AllowKeys({"type", "start", "end", "target", "bypass"});
            parameter1 = entry.Parameter("bypass", bypassFactorRule);
            break;
        case ProcessType::Spraying:
            entry.AllowKeys({"type", "start", "end", "target", "efficiency", "adiabatic"});
            parameter1 = entry.Parameter("efficiency", sprayEfficiencyRule);
            option = entry.Boolean("adiabatic", false) ? 1 : 0;
            break;
        case ProcessType::SteamInjection:
            entry.AllowKeys({"type", "start", "end", "target", "steamEnthalpy"});
            parameter1 = entry.OptionalNumber("steamEnthalpy").value_or(0.0);
            break;
        case ProcessType::Mixing:
            entry.AllowKeys(
                {"type", "start", "second", "end", "factor", "removeFog", "fogFreeName"});
            parameter1 = MixFactor(entry);
            option = entry.Boolean("removeFog", true) ? 1 : 0;
            if (option == 0 && entry.Has("fogFreeName"))
                Fail(entry.Where(), "\"fogFreeName\" is only for a mixing that removes the fog");
            break;
        default:
            entry.AllowKeys({"type", "start", "end", "target"});
            break;
        }
        auto process = std::make_unique<CAirProcess>(type, option);
        process->SetParameter1(parameter1);
        if (type == ProcessType::Mixing && option != 0)
            process->SetFogFreeName(entry.Name("fogFreeName"));
        return process;
    }

    static double MixFactor(const Entry& entry) {
        const JsonValue* factor = entry.Find("factor");
        if (factor != nullptr && factor->IsString()) {
            if (factor->AsString() != "fromFluxes")
                Fail(entry.Where(), "\"factor\" must be a number or \"fromFluxes\"");
            return -1.0; // taken from the inlets' fluxes on completion
        }
        return entry.Parameter("factor", mixFactorRule);
    }

    PagePoint DragTarget(const Entry& entry, const CAirPoint& start) const {
        const JsonValue* target = entry.Find("target");
        if (target == nullptr) {
            // An adiabatic spraying ignores where the pointer goes.
            const bool adiabatic = entry.Boolean("adiabatic", false);
            if (!adiabatic)
                Fail(entry.Where(), "needs \"target\"");
            return start.GetPagePosition();
        }
        const Entry state(*target, entry.Where() + ".target");
        state.AllowKeys({"t", "x", "phi", "h"});
        return PointerAt(state, StateOf(state));
    }

    // The keys of a target of one quantity, by the quantity.
    struct TargetKey {
        const char* key;
        TargetQuantity quantity;
    };
    static constexpr TargetKey targetKeys[] = {{"t", TargetQuantity::Temperature},
                                               {"phi", TargetQuantity::RelativeHumidity},
                                               {"x", TargetQuantity::HumidityRatio},
                                               {"h", TargetQuantity::Enthalpy}};

    // A target of one quantity ({"t": 14}): the kind's rule fixes the rest of the end.
    static std::optional<ProcessTarget> TargetValue(const Entry& entry) {
        const JsonValue* target = entry.Find("target");
        if (target == nullptr || !target->IsObject() || target->AsObject().size() != 1)
            return std::nullopt;
        const Entry state(*target, entry.Where() + ".target");
        for (const TargetKey& key : targetKeys)
            if (state.Has(key.key))
                return ProcessTarget{key.quantity, state.Number(key.key)};
        return std::nullopt;
    }

    void ReachTargetValue(const Entry& entry, CAirProcess& process,
                          const ProcessTarget& target) const {
        const TargetReach reach =
            TrackToTarget(process, target, document_->GetChartArea()->GetRect());
        if (reach.reached)
            return;
        const char* key = "";
        for (const TargetKey& candidate : targetKeys)
            key = candidate.quantity == target.quantity ? candidate.key : key;
        if (!TakesTarget(process.GetType(), process.GetOption(), target.quantity))
            Fail(entry.Where(), "this process takes no \"target\" of " + Quoted(key) +
                                    " alone; give the end state by two quantities");
        if (std::isnan(reach.lowest))
            Fail(entry.Where(), "the process reaches no state inside the chart area");
        const auto rounded = [](double value) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.4g", value);
            return std::string(buffer);
        };
        Fail(entry.Where(), "the target " + Quoted(key) + " = " + Entry::Text(target.value) +
                                " cannot be reached: from its start the process reaches " +
                                rounded(reach.lowest) + " to " + rounded(reach.highest));
    }

    void AddRoomProcess(const Entry& entry, const CLayer& layer) {
        entry.AllowKeys({"type", "inlet", "end", "roomTemperature", "roomHumidity", "heatGains",
                         "moistureGains", "inletTemperature"});
        const std::string inletName = entry.Name("inlet");
        const std::string endName = entry.Name("end");
        const std::string where = entry.Where() + " (room " + inletName + "->" + endName + ")";
        const Entry described(entry.Raw(), where);
        RoomInputs inputs;
        inputs.roomHumidity =
            described.NumberIn("roomHumidity", relativeHumidityRange, std::nullopt);
        inputs.roomTemperature =
            described.NumberIn("roomTemperature", pointTemperatureRange, std::nullopt);
        inputs.heatGains = described.OptionalNumber("heatGains").value_or(0.0);
        inputs.wetGains = described.OptionalNumber("moistureGains").value_or(0.0);
        inputs.inletTemperature =
            described.NumberIn("inletTemperature", pointTemperatureRange, std::nullopt);
        RefuseTakenName(described, layer, endName);
        CAirPoint& inlet = FindPoint(described, layer, inletName);
        RefuseStartedPoint(described, inlet);

        CRoomProcess room(document_->settings.pointSettings.pressure,
                          document_->settings.pointSettings.saturationOverIce);
        room.SetName(endName);
        room.SetInputs(inputs);
        if (!room.IsValid())
            Fail(where, LoadString(IDS_WRONG_INLET_FLUX_PARAMETERS));
        const CompletedProcess completed =
            CompleteRoomProcess(*document_, inlet, room.GetRequest(), CursorIsolines());
        if (completed.error == CompletionError::SupplyStateNotKept)
            Fail(where, OneLine(LoadString(IDS_ROOM_SUPPLY_NOT_DELIVERED)));
        if (completed.error != CompletionError::None)
            Fail(where, "the room process cannot be completed");
    }

    void AddFan(const Entry& entry, const CLayer& layer) {
        entry.AllowKeys({"type", "start", "end", "power", "heatShare"});
        const std::string startName = entry.Name("start");
        const std::string endName = entry.Name("end");
        const std::string where = entry.Where() + " (fan " + startName + "->" + endName + ")";
        const Entry described(entry.Raw(), where);
        FanInputs fan;
        fan.power = described.NumberIn("power", fanPowerRule.range, std::nullopt);
        fan.heatShare = described.Parameter("heatShare", fanHeatShareRule);
        RefuseTakenName(described, layer, endName);
        CAirPoint& start = FindPoint(described, layer, startName);
        RefuseStartedPoint(described, start);
        if (!(start.dryAirFlux > 0.0))
            Fail(where, "the start point needs a dry-air flux");
        const CompletedProcess completed =
            CompleteFan(*document_, start, endName, fan, CursorIsolines());
        if (completed.error == CompletionError::TooHot)
            Fail(where, "the fan would warm the air beyond 800 st.C: its power is too large for "
                        "the start's dry-air flux");
        if (completed.error != CompletionError::None)
            Fail(where, "the fan cannot be completed");
    }

    void AddHeatRecovery(const Entry& entry, const CLayer& layer) {
        entry.AllowKeys({"type", "start", "end", "extract", "exhaust", "kind",
                         "temperatureEfficiency", "humidityEfficiency"});
        const std::string startName = entry.Name("start");
        const std::string extractName = entry.Name("extract");
        const HeatRecoveryNames names{entry.Name("end"), entry.Name("exhaust")};
        const std::string where = entry.Where() + " (heatRecovery " + startName + "->" +
                                  names.supply + ", " + extractName + "->" + names.exhaust + ")";
        const Entry described(entry.Raw(), where);
        HeatRecoveryInputs inputs;
        const JsonValue* kind = described.Find("kind");
        const std::string kindName = kind && kind->IsString() ? kind->AsString() : "sensible";
        if (kind != nullptr &&
            (!kind->IsString() || (kindName != "sensible" && kindName != "enthalpy")))
            Fail(where, "\"kind\" must be sensible or enthalpy");
        inputs.kind =
            kindName == "enthalpy" ? HeatRecoveryKind::Enthalpy : HeatRecoveryKind::Sensible;
        inputs.temperatureEfficiency =
            described.NumberIn("temperatureEfficiency", {0.0, 1.0}, std::nullopt);
        if (inputs.kind == HeatRecoveryKind::Enthalpy)
            inputs.humidityEfficiency =
                described.NumberIn("humidityEfficiency", {0.0, 1.0}, std::nullopt);
        else if (described.Has("humidityEfficiency"))
            Fail(where, "\"humidityEfficiency\" is only for the enthalpy kind");
        if (names.supply == names.exhaust)
            Fail(where, "\"end\" and \"exhaust\" must differ");
        RefuseTakenName(described, layer, names.supply);
        RefuseTakenName(described, layer, names.exhaust);
        CAirPoint& outdoor = FindPoint(described, layer, startName);
        CAirPoint& extract = FindPoint(described, layer, extractName);
        if (&outdoor == &extract)
            Fail(where, "the extract point must be another point than the start");
        RefuseStartedPoint(described, outdoor);
        RefuseStartedPoint(described, extract);
        const CompletedProcess completed =
            CompleteHeatRecovery(*document_, outdoor, extract, names, inputs, CursorIsolines());
        if (completed.error == CompletionError::ExtractTooLittle)
            Fail(where, "the extract air is too little for these efficiencies: the exhaust "
                        "would leave beyond the outdoor air");
        if (completed.error != CompletionError::None)
            Fail(where, "the heat recovery cannot be completed");
    }

    IsolineSet CursorIsolines() const {
        return IsolineSet::FromWord(document_->settings.pointSettings.isolineFlags);
    }

    // --- Edits ---

    // The point of that name on the user layers; it must be on exactly one.
    CAirPoint& FindAnyPoint(const Entry& entry, const std::string& name) const {
        CAirPoint* found = nullptr;
        for (const auto& layer : document_->GetLayers()) {
            if (layer->IsSystem())
                continue;
            auto* point = dynamic_cast<CAirPoint*>(layer->FindObject(name));
            if (point == nullptr)
                continue;
            if (found != nullptr)
                Fail(entry.Where(), "the point " + Quoted(name) + " is on more than one layer");
            found = point;
        }
        if (found == nullptr)
            Fail(entry.Where(), "there is no point " + Quoted(name));
        return *found;
    }

    void ApplyEdit(const Entry& entry) {
        if (entry.Has("move") == entry.Has("flux"))
            Fail(entry.Where(), "an edit is either \"move\" or \"flux\"");
        if (entry.Has("move")) {
            entry.AllowKeys({"move", "to"});
            CAirPoint& point = FindAnyPoint(entry, entry.Name("move"));
            const Entry to(entry.Required("to"), entry.Where() + ".to");
            to.AllowKeys({"t", "x", "phi", "h"});
            const PagePoint pointer = PointerAt(to, StateOf(to));
            // Dragged there and released: its processes adapt.
            point.MoveTo(pointer.x, pointer.y);
            point.UpdateLinked();
        } else {
            entry.AllowKeys({"flux", "dryAirFlux", "volumeFlux", "moistFlux"});
            CAirPoint& point = FindAnyPoint(entry, entry.Name("flux"));
            const std::optional<double> flux = DryAirFluxOf(entry, point.air);
            if (!flux)
                Fail(entry.Where(), "needs \"dryAirFlux\", \"volumeFlux\" or \"moistFlux\"");
            point.dryAirFlux = *flux;
            PropagateUserFlux(point);
        }
    }

    void FinishLayers(const std::vector<LayerEnd>& ends) {
        if (ends.empty())
            return;
        std::size_t active = 0;
        std::size_t marked = 0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (ends[i].active) {
                active = i;
                ++marked;
            }
        }
        if (marked > 1)
            Fail("layers", "only one layer can be active");
        document_->SetActiveLayer(ends[active].name);
        for (const LayerEnd& end : ends) {
            if (!end.visible)
                document_->FindLayer(end.name)->SetVisible(0);
        }
    }

    const Entry root_;
    DescriptionLimits limits_;
    std::filesystem::path folder_;
    std::unique_ptr<CPsycharDoc> document_;
};

} // namespace

std::unique_ptr<CPsycharDoc> BuildDocument(const JsonValue& description,
                                           const DescriptionLimits& limits,
                                           const std::filesystem::path& folder) {
    return Builder(description, limits, folder).Build();
}
