#include "document/Report.h"

#include "base/ParallelFor.h"
#include "chart/GrphObj.h"
#include "document/AirPoint.h"
#include "document/AnnualEnergy.h"
#include "document/AnnualEnergyTexts.h"
#include "document/Layer.h"
#include "document/PointTexts.h"
#include "document/PointValues.h"
#include "document/PointWalk.h"
#include "document/PsycharDoc.h"
#include "document/ZoneMembership.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "thermo/Air.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t separatorWidth = 81;
const std::string eightSpaces(8, ' ');

void OpenSection(CPsycharDoc& document, const CLayer& layer, const ReportLineSink& sink) {
    sink("");
    sink(LoadString(IDS_REPORT_LAYER_NAME) + ": " + layer.GetName());
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    document.roomLoadsReported = false;
    document.roomSensibleTotal = 0.0;
    document.roomLatentTotal = 0.0;
    document.recoveredHeatTotal.reset();
    document.fanPowerTotal.reset();
}

// A line for each zone of the layer: its name, the layer's points inside it and, with
// weather data, the hours inside it.
void ZoneLines(const CPsycharDoc& document, const CLayer& layer, const ReportLineSink& sink) {
    if (layer.GetZones().empty())
        return;
    const CAir model = ZoneModel(document.settings.pointSettings);
    for (const Zone& zone : layer.GetZones()) {
        std::string inside;
        ForEachPoint(layer, [&](const CAirPoint& point) {
            if (zone.Contains(model, point.air.x, point.air.h))
                inside += (inside.empty() ? "" : ", ") + point.GetName();
        });
        std::string line = eightSpaces + LoadString(IDS_REPORT_ZONE) + " " + zone.name + ": " +
                           (inside.empty() ? LoadString(IDS_REPORT_ZONE_EMPTY) : inside);
        if (const std::optional<ZoneHours> hours = DocumentHoursInside(document, zone))
            line += "; " + ZoneHoursText(*hours);
        sink(line);
    }
}

// A total power in the document's units; in inch-pound units with its tons of
// refrigeration.
std::string TotalText(const CPsycharDoc& document, double kilowatts) {
    const UnitSystem units = document.displayUnits;
    std::string text = FormatNumber(NumberUnitFormatOf(units, Quantity::Power),
                                    ToShown(units, Quantity::Power, kilowatts));
    if (IsInchPound(units))
        text += " (" + FormatNumber("%.2f", RefrigerationTons(kilowatts)) + " " +
                LoadString(IDS_REPORT_TONS) + ")";
    return text;
}

void CloseSection(CPsycharDoc& document, const CLayer& layer, const ReportLineSink& sink) {
    sink("");
    sink(eightSpaces + LoadString(IDS_REPORT_TOTAL_HEAT_DEMAND) + " = " +
         TotalText(document, document.heatTotal));
    sink(eightSpaces + LoadString(IDS_REPORT_TOTAL_COOL_DEMAND) + " = " +
         TotalText(document, document.coolTotal));
    if (document.roomLoadsReported) {
        sink(eightSpaces + LoadString(IDS_REPORT_ROOM_SENSIBLE_LOAD) + " = " +
             TotalText(document, document.roomSensibleTotal));
        sink(eightSpaces + LoadString(IDS_REPORT_ROOM_LATENT_LOAD) + " = " +
             TotalText(document, document.roomLatentTotal));
    }
    for (const auto& [total, label] :
         {std::pair{document.recoveredHeatTotal, IDS_REPORT_RECOVERED_HEAT},
          std::pair{document.fanPowerTotal, IDS_REPORT_FAN_POWER}})
        if (total)
            sink(eightSpaces + LoadString(label) + " = " + TotalText(document, *total));
    ZoneLines(document, layer, sink);
    document.heatTotal = 0.0;
    document.coolTotal = 0.0;
    document.roomLoadsReported = false;
    document.roomSensibleTotal = 0.0;
    document.roomLatentTotal = 0.0;
    document.recoveredHeatTotal.reset();
    document.fanPowerTotal.reset();
    sink(std::string(separatorWidth, '-'));
}

// The annual energy of the chain at the point marked as outdoor air, when the document has
// weather data and the marked point starts a process; nothing otherwise.
void WriteAnnualEnergySection(const CPsycharDoc& document, const ReportLineSink& sink) {
    const CAirPoint* outdoor = MarkedOutdoorPoint(document);
    if (outdoor == nullptr)
        return;
    const AnnualEnergyResult result = ComputeAnnualEnergy(document, *outdoor);
    if (!result.energy)
        return;
    for (const std::string& line : AnnualEnergyLines(*result.energy, outdoor->GetName(),
                                                     document.weather->name, document.displayUnits))
        sink(line);
    sink(std::string(separatorWidth, '-'));
}

// One block of a layer's section: a point's, or another object's, whose power goes into
// the layer's totals.
struct SectionEntry {
    CGrphObj* object;
    const CAirPoint* point; // the object when it is a point
    std::size_t section;
};

struct SectionBlock {
    std::size_t section = 0;
    bool addsPower = false;
    CGrphObj::ReportPart part;
    std::string text; // the part's lines joined, when the report goes out as text
};

// Where the report goes: line by line to lines; or, with a line end, each block's lines
// joined where the block is made, to text (the other lines go to lines, which then ends them
// and hands them to text as well).
struct ReportOutput {
    ReportLineSink lines;
    std::string_view lineEnd;
    ReportTextSink text;
};

std::string JoinedLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + lineEnd.size();
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// Every user layer's section: every point's block, then every other object's block, in
// the order of the layer, and the layer's totals, summed in the order of the processes.
// The blocks of all layers are made in one sequence on several threads, a window at a
// time whatever the layers' sizes, and handed on in their order as they are made, so that
// the report of a large document is never held whole. They only read the points' values,
// computed first.
void WriteSections(CPsycharDoc& document, const ReportOutput& output) {
    const ReportLineSink& sink = output.lines;
    std::vector<const CLayer*> sections;
    std::vector<SectionEntry> entries;
    for (const auto& layer : document.GetLayers()) {
        if (layer->IsSystem())
            continue;
        const std::size_t section = sections.size();
        sections.push_back(layer.get());
        ForEachPoint(*layer, [&entries, section](CAirPoint& point) {
            entries.push_back({&point, &point, section});
        });
        for (const auto& object : layer->GetObjects())
            if (dynamic_cast<const CAirPoint*>(object.get()) == nullptr)
                entries.push_back({object.get(), nullptr, section});
    }
    if (sections.empty())
        return;
    ComputePointValues(document);
    // The sections up to `last` are opened in turn, each closing the one before.
    std::size_t opened = 0;
    const auto openThrough = [&](std::size_t last) {
        for (; opened <= last; ++opened) {
            if (opened > 0)
                CloseSection(document, *sections[opened - 1], sink);
            OpenSection(document, *sections[opened], sink);
        }
    };
    const bool perSecond = document.perSecondUnits;
    const bool joined = static_cast<bool>(output.text);
    MakeInOrder(
        entries.size(),
        [&entries, perSecond, joined, &output](std::size_t i) {
            const SectionEntry& entry = entries[i];
            SectionBlock block =
                entry.point
                    ? SectionBlock{entry.section, false, {.lines = entry.point->ReportBlock()}, {}}
                    : SectionBlock{
                          entry.section, true, entry.object->MakeReportPart(perSecond), {}};
            if (joined) {
                block.text = JoinedLines(block.part.lines, output.lineEnd);
                block.part.lines = {};
            }
            return block;
        },
        [&](const SectionBlock& block) {
            openThrough(block.section);
            if (joined && !block.text.empty())
                output.text(block.text);
            for (const std::string& line : block.part.lines)
                sink(line);
            if (block.addsPower)
                AddReportPart(document, block.part);
        });
    openThrough(sections.size() - 1);
    CloseSection(document, *sections.back(), sink);
}

} // namespace

void AddReportPower(CPsycharDoc& document, double power) {
    if (!std::isfinite(power))
        return;
    if (power > 0.0)
        document.heatTotal += power;
    else
        document.coolTotal += std::abs(power);
}

void AddReportPart(CPsycharDoc& document, const CGrphObj::ReportPart& part) {
    const auto addApart = [](std::optional<double>& total, const std::optional<double>& value) {
        if (value && std::isfinite(*value))
            total = total.value_or(0.0) + *value;
    };
    addApart(document.recoveredHeatTotal, part.recoveredHeat);
    addApart(document.fanPowerTotal, part.fanPower);
    if (!part.roomLoads) {
        AddReportPower(document, part.power);
        return;
    }
    document.roomLoadsReported = true;
    if (std::isfinite(part.roomSensibleLoad) && std::isfinite(part.roomLatentLoad)) {
        document.roomSensibleTotal += part.roomSensibleLoad;
        document.roomLatentTotal += part.roomLatentLoad;
    }
}

namespace {

void WriteReportTo(CPsycharDoc& document, const ReportOutput& output) {
    const ReportLineSink& sink = output.lines;
    const CAirPoint* diagramPoint = document.GetDiagramPoint();
    const double pressure =
        diagramPoint ? diagramPoint->air.pressure : document.settings.pointSettings.pressure;
    sink(std::string(separatorWidth, '='));
    sink(LoadString(IDS_REPORT_CHART_FILE_NAME) + ": " + document.GetTitle());
    sink(LoadString(IDS_REPORT_ATMOSPHERIC_PRESSURE) + " = " +
         FormatNumber(NumberUnitFormatOf(document.displayUnits, Quantity::Pressure),
                      ToShown(document.displayUnits, Quantity::Pressure, pressure)));
    if (document.settings.pointSettings.saturationOverIce)
        sink(SaturationOverIceText(document.displayUnits));
    sink(std::string(separatorWidth, '='));
    WriteSections(document, output);
    WriteAnnualEnergySection(document, sink);
}

} // namespace

void WriteReport(CPsycharDoc& document, const ReportLineSink& sink) {
    WriteReportTo(document, {sink, {}, {}});
}

void WriteReportText(CPsycharDoc& document, std::string_view lineEnd, const ReportTextSink& sink) {
    std::string ended;
    const auto endLine = [&](const std::string& line) {
        ended = line;
        ended += lineEnd;
        sink(ended);
    };
    WriteReportTo(document, {endLine, lineEnd, sink});
}

void BuildReport(CPsycharDoc& document) {
    WriteReport(document,
                [&document](const std::string& line) { document.reportLines.push_back(line); });
}

std::vector<std::string> TakeReport(CPsycharDoc& document) {
    document.reportLines.clear();
    BuildReport(document);
    return std::exchange(document.reportLines, {});
}
