#pragma once

#include "chart/ChartSettings.h"

#include <cstddef>
#include <cstdint>

class ArchiveReader;
class ArchiveWriter;

// The settings record at the head of a chart document stream: the 46 saved fields of
// ChartSettings, each little-endian in its own width (4 bytes for an int32, a colour or a
// flag, 8 for a double, 2 for the isoline flags), one after the other without padding.
// The pressure therefore starts at offset 236, not aligned to 8.
constexpr std::size_t chartSettingsRecordSize = 250;
constexpr int chartSettingsFieldCount = 46;

// Calls visit(name, field) for every saved field in record order; field is a reference of
// type std::int32_t, COLORREF, double or std::uint16_t (const for const settings). The
// names are the settings' own, "page.width" to "pointSettings.isolineFlags".
template <class Settings, class Visitor> void ForEachSavedField(Settings& s, Visitor&& visit) {
    visit("page.width", s.page.width);
    visit("page.height", s.page.height);
    visit("page.backgroundColor", s.page.backgroundColor);
    visit("page.orientation", s.page.orientation);
    visit("area.marginLeft", s.area.marginLeft);
    visit("area.marginRight", s.area.marginRight);
    visit("area.marginTop", s.area.marginTop);
    visit("area.marginBottom", s.area.marginBottom);
    visit("area.diagramColor", s.area.diagramColor);
    visit("area.visible", s.area.visible);
    visit("area.stampSize", s.area.stampSize);
    visit("area.chartStyle", s.area.chartStyle);
    visit("horzAxisSettings.minimum", s.horzAxisSettings.minimum);
    visit("horzAxisSettings.maximum", s.horzAxisSettings.maximum);
    visit("horzAxisSettings.mainUnit", s.horzAxisSettings.mainUnit);
    visit("horzAxisSettings.subUnit", s.horzAxisSettings.subUnit);
    visit("horzAxisSettings.crossing", s.horzAxisSettings.crossing);
    visit("horzAxisSettings.angle", s.horzAxisSettings.angle);
    visit("horzAxisSettings.color", s.horzAxisSettings.color);
    visit("horzAxisSettings.visible", s.horzAxisSettings.visible);
    visit("vertAxisSettings.minimum", s.vertAxisSettings.minimum);
    visit("vertAxisSettings.maximum", s.vertAxisSettings.maximum);
    visit("vertAxisSettings.mainUnit", s.vertAxisSettings.mainUnit);
    visit("vertAxisSettings.subUnit", s.vertAxisSettings.subUnit);
    visit("vertAxisSettings.crossing", s.vertAxisSettings.crossing);
    visit("vertAxisSettings.angle", s.vertAxisSettings.angle);
    visit("vertAxisSettings.color", s.vertAxisSettings.color);
    visit("vertAxisSettings.visible", s.vertAxisSettings.visible);
    visit("horzGridSettings.color", s.horzGridSettings.color);
    visit("horzGridSettings.visible", s.horzGridSettings.visible);
    visit("vertGridSettings.color", s.vertGridSettings.color);
    visit("vertGridSettings.visible", s.vertGridSettings.visible);
    visit("isothermSettings.step", s.isothermSettings.step);
    visit("isothermSettings.color", s.isothermSettings.color);
    visit("isothermSettings.visible", s.isothermSettings.visible);
    visit("isohumeSettings.step", s.isohumeSettings.step);
    visit("isohumeSettings.traceStep", s.isohumeSettings.traceStep);
    visit("isohumeSettings.color", s.isohumeSettings.color);
    visit("isohumeSettings.visible", s.isohumeSettings.visible);
    visit("isochoreSettings.step", s.isochoreSettings.step);
    visit("isochoreSettings.color", s.isochoreSettings.color);
    visit("isochoreSettings.densityLabels", s.isochoreSettings.densityLabels);
    visit("isochoreSettings.visible", s.isochoreSettings.visible);
    visit("pointSettings.pressure", s.pointSettings.pressure);
    visit("pointSettings.color", s.pointSettings.color);
    visit("pointSettings.isolineFlags", s.pointSettings.isolineFlags);
}

// Writes the 250 bytes of the record.
void WriteChartSettingsRecord(ArchiveWriter& archive, const ChartSettings& settings);

// Reads the 250 bytes of the record into the saved fields; the other fields keep their
// values. A stream shorter than the record fails with ArchiveError UnexpectedFormat.
void ReadChartSettingsRecord(ArchiveReader& archive, ChartSettings& settings);
