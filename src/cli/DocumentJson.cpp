#include "cli/DocumentJson.h"

#include "base/ParallelFor.h"
#include "cli/Json.h"
#include "cli/StateCalculation.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/AnnualEnergy.h"
#include "document/ChartSettingsRecord.h"
#include "document/PointValues.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "document/ZoneMembership.h"
#include "file/DocumentFile.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

// Colours as the file holds them, signed: the layer colour reads -1.
std::string Color(COLORREF value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string Flag(int value) {
    return value != 0 ? "true" : "false";
}

struct SettingsJson {
    std::string& json;
    bool first = true;

    void Key(const char* name) {
        json += first ? "\n    " : ",\n    ";
        first = false;
        json += JsonString(name) + ": ";
    }
    void operator()(const char* name, std::int32_t value) {
        Key(name);
        json += std::to_string(value);
    }
    void operator()(const char* name, COLORREF value) {
        Key(name);
        json += Color(value);
    }
    void operator()(const char* name, double value) {
        Key(name);
        json += JsonNumber(value);
    }
    void operator()(const char* name, std::uint16_t value) {
        Key(name);
        json += std::to_string(value);
    }
};

// What a room process was made for, in the units of build's "room" entries, and whether
// its supply meets the loads now.
void AppendRoomJson(JsonBuffer& json, const CAirProcess& process) {
    const RoomInputs& inputs = *process.GetRoomInputs();
    json.Raw("{\"roomTemperature\": ")
        .Number(inputs.roomTemperature)
        .Raw(", \"roomHumidity\": ")
        .Number(inputs.roomHumidity)
        .Raw(", \"heatGains\": ")
        .Number(inputs.heatGains)
        .Raw(", \"moistureGains\": ")
        .Number(inputs.wetGains)
        .Raw(", \"inletTemperature\": ")
        .Number(inputs.inletTemperature)
        .Raw(", \"loadsMet\": ")
        .Flag(process.MeetsItsRoomLoads())
        .Raw("}");
}

void AppendPointName(JsonBuffer& json, const CAirPoint* point) {
    if (point != nullptr)
        json.String(point->GetName());
    else
        json.Raw("null");
}

void AppendPointJson(std::string& text, const CAirPoint& point) {
    JsonBuffer json(text);
    json.Raw(", \"x\": ")
        .Number(point.air.x)
        .Raw(", \"h\": ")
        .Number(point.air.h)
        .Raw(", \"dryAirFlux\": ")
        .Number(point.dryAirFlux)
        .Raw(", \"isolineFlags\": ")
        .Integer(point.GetIsolines().Word())
        .Raw(", \"text1\": ")
        .String(point.text1)
        .Raw(", \"text2\": ")
        .String(point.text2)
        .Raw(", \"state\": ");
    AppendAirStateJson(text, point.air);
}

void AppendProcessJson(std::string& text, const CAirProcess& process) {
    JsonBuffer json(text);
    json.Raw(", \"type\": ").Integer(static_cast<int>(process.GetType())).Raw(", \"start\": ");
    AppendPointName(json, process.GetStartPoint());
    json.Raw(", \"second\": ");
    AppendPointName(json, process.GetSecondPoint());
    json.Raw(", \"end\": ");
    AppendPointName(json, process.GetEndPoint());
    json.Raw(", \"parameter1\": ")
        .Number(process.GetParameter1())
        .Raw(", \"parameter2\": ")
        .Number(process.GetParameter2())
        .Raw(", \"option\": ")
        .Integer(process.GetOption());
    if (process.IsRoomProcess()) {
        json.Raw(", \"room\": ");
        AppendRoomJson(json, process);
    }
    if (const FanInputs* fan = process.GetFanInputs())
        json.Raw(", \"fan\": {\"power\": ")
            .Number(fan->power)
            .Raw(", \"heatShare\": ")
            .Number(fan->heatShare)
            .Raw("}");
    if (const HeatRecoveryInputs* recovery = process.GetHeatRecovery()) {
        json.Raw(", \"heatRecovery\": {\"kind\": ")
            .String(recovery->kind == HeatRecoveryKind::Enthalpy ? "enthalpy" : "sensible")
            .Raw(", \"temperatureEfficiency\": ")
            .Number(recovery->temperatureEfficiency)
            .Raw(", \"humidityEfficiency\": ")
            .Number(recovery->humidityEfficiency)
            .Raw(", \"exhaust\": ");
        AppendPointName(json, process.GetRecoveryPartner()->GetEndPoint());
        json.Raw("}");
    }
}

// An object's JSON, built in one buffer the thread reuses and handed out at its length.
std::string ObjectJson(const CGrphObj& object) {
    thread_local std::string text;
    text.clear();
    JsonBuffer(text)
        .Raw("{\"class\": ")
        .String(object.GetClassName())
        .Raw(", \"name\": ")
        .String(object.GetName())
        .Raw(", \"color\": ")
        .Integer(static_cast<std::int32_t>(object.GetColor()))
        .Raw(", \"visible\": ")
        .Flag(object.GetVisible() != 0);
    if (const auto* point = dynamic_cast<const CAirPoint*>(&object))
        AppendPointJson(text, *point);
    else if (const auto* process = dynamic_cast<const CAirProcess*>(&object))
        AppendProcessJson(text, *process);
    text += '}';
    return text;
}

std::string RangeJson(const ZoneRange& range) {
    return "[" + (range.min ? JsonNumber(*range.min) : std::string("null")) + ", " +
           (range.max ? JsonNumber(*range.max) : std::string("null")) + "]";
}

std::string ZonesJson(const CPsycharDoc& document, const CLayer& layer) {
    const CAir model = ZoneModel(document.settings.pointSettings);
    std::string json;
    for (const Zone& zone : layer.GetZones()) {
        json += std::string(json.empty() ? "" : ", ") + "{\"name\": " + JsonString(zone.name) +
                ", \"color\": " + Color(zone.color) +
                ", \"bounds\": {\"t\": " + RangeJson(zone.bounds.t) +
                ", \"phi\": " + RangeJson(zone.bounds.phi) +
                ", \"x\": " + RangeJson(zone.bounds.x) +
                ", \"tDewPoint\": " + RangeJson(zone.bounds.tDewPoint) +
                ", \"h\": " + RangeJson(zone.bounds.h) + "}, \"pointsInside\": [";
        bool first = true;
        ForEachPoint(layer, [&](const CAirPoint& point) {
            if (!zone.Contains(model, point.air.x, point.air.h))
                return;
            json += (first ? "" : ", ") + JsonString(point.GetName());
            first = false;
        });
        json += "]";
        if (const std::optional<ZoneHours> hours = DocumentHoursInside(document, zone))
            json += ", \"weatherHours\": {\"inside\": " + std::to_string(hours->inside) +
                    ", \"total\": " + std::to_string(hours->total) +
                    ", \"share\": " + JsonNumber(hours->Share()) + "}";
        json += ", \"outline\": [";
        for (std::size_t i = 0; i < zone.outline.size(); ++i)
            json += std::string(i == 0 ? "" : ", ") + "[" + JsonNumber(zone.outline[i].x) + ", " +
                    JsonNumber(zone.outline[i].h) + "]";
        json += "]}";
    }
    return json;
}

// The layer's objects go out one by one, so that a large layer is never held as text.
void WriteLayerJson(std::ostream& out, const CLayer& layer) {
    out << "{\"name\": " << JsonString(layer.GetName())
        << ", \"color\": " << Color(layer.GetColor())
        << ", \"visible\": " << Flag(layer.IsVisible())
        << ", \"system\": " << Flag(layer.IsSystem()) << ", \"active\": " << Flag(layer.IsActive())
        << ", \"objects\": [";
    // The objects' texts are made on several threads, a window at a time, and written in
    // their order (the states' values are computed beforehand, so they are only read).
    std::vector<const CGrphObj*> objects;
    for (const auto& object : layer.GetObjects())
        objects.push_back(object.get());
    bool first = true;
    MakeInOrder(
        objects.size(), [&objects](std::size_t i) { return ObjectJson(*objects[i]); },
        [&out, &first](const std::string& json) {
            out << (first ? "\n      " : ",\n      ") << json;
            first = false;
        });
    out << (first ? "]" : "\n    ]");
    if (!layer.GetZones().empty() && layer.GetDocument() != nullptr)
        out << ", \"zones\": [" << ZonesJson(*layer.GetDocument(), layer) << "]";
    out << "}";
}

std::string DroppedJson(const DroppedObject& dropped) {
    return "{\"layer\": " + JsonString(dropped.layer) + ", \"name\": " + JsonString(dropped.name) +
           ", \"points\": " + JsonString(dropped.points) +
           ", \"reason\": " + JsonString(DropReasonName(dropped.reason)) + "}";
}

std::string RepairedJson(const RepairedValue& value) {
    return "{\"layer\": " + JsonString(value.layer) + ", \"name\": " + JsonString(value.name) +
           ", \"points\": " + JsonString(value.points) + ", \"field\": " + JsonString(value.field) +
           ", \"read\": " + JsonNumber(value.read) +
           ", \"repaired\": " + JsonNumber(value.repaired) + "}";
}

} // namespace

void WriteDocumentJson(std::ostream& out, const CPsycharDoc& document,
                       const std::vector<DroppedObject>& dropped,
                       const std::vector<RepairedValue>& repaired) {
    std::string settings = "{\n  \"settings\": {";
    ForEachSavedField(document.settings, SettingsJson{settings});
    const CLayer* active = document.GetActiveLayer();
    out << settings << "\n  },\n  ";
    // Shown only when set: a document of the classic model dumps as it always has.
    if (document.settings.pointSettings.saturationOverIce)
        out << "\"saturationOverIce\": true,\n  ";
    if (const CAirPoint* outdoor = MarkedOutdoorPoint(document))
        out << "\"outdoorAir\": {\"layer\": " << JsonString(document.outdoorAir->layer)
            << ", \"point\": " << JsonString(outdoor->GetName()) << "},\n  ";
    out << "\"activeLayer\": "
        << (active != nullptr ? JsonString(active->GetName()) : std::string("null"))
        << ",\n  \"layers\": [";
    ComputePointValues(document);
    bool first = true;
    for (const auto& layer : document.GetLayers()) {
        out << (first ? "\n    " : ",\n    ");
        first = false;
        WriteLayerJson(out, *layer);
    }
    out << (first ? "],\n  \"dropped\": [" : "\n  ],\n  \"dropped\": [");
    first = true;
    for (const DroppedObject& object : dropped) {
        out << (first ? "\n    " : ",\n    ") << DroppedJson(object);
        first = false;
    }
    out << (first ? "],\n  \"repaired\": [" : "\n  ],\n  \"repaired\": [");
    first = true;
    for (const RepairedValue& value : repaired) {
        out << (first ? "\n    " : ",\n    ") << RepairedJson(value);
        first = false;
    }
    out << (first ? "]\n}" : "\n  ]\n}");
}
