#pragma once

#include "chart/GrphObj.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CPsycharDoc;

// The text report of a document: a header with the title and the pressure, then one
// section per user layer (hidden ones included, system layers never) with the blocks of
// all its points, then those of all its processes, and the layer's total heat and cool
// demand (of the plant: a room process's power is the room's load, which a layer with room
// processes reports on two lines of its own after them, "Room sensible load" and "Room
// latent load"). Where the document marks a point as outdoor air and holds weather data, a
// section with the annual energy of the chain starting there follows the layers. The labels come
// from the string table in the current language and the values are the objects' texts formatted
// now, with the document's units toggle.

// Adds a process's power (kW) to the document's heatTotal when positive, else its
// magnitude to coolTotal. A power without a finite value (a flux made infinite by a mix
// factor of 0) stays out of the totals, which would otherwise lose every other share.
void AddReportPower(CPsycharDoc& document, double power);

// Adds what a process's report part adds: its power to the totals of plant demand
// (AddReportPower), or for a room process its loads to the layer's room lines
// (roomSensibleTotal and roomLatentTotal, kW), which then follow the two totals; the
// recovered heat and the fan power go into their own sums (recoveredHeatTotal and
// fanPowerTotal), shown on the lines "Recovered heat" and "Fan power" after them.
void AddReportPart(CPsycharDoc& document, const CGrphObj::ReportPart& part);

// Receives the report's lines one by one, as they are made.
using ReportLineSink = std::function<void(const std::string& line)>;

// Hands the report's lines to the sink as they are made, using the document's heatTotal and
// coolTotal for each layer and leaving them empty and 0. At
// most one object's block is held at a time.
void WriteReport(CPsycharDoc& document, const ReportLineSink& sink);

// Receives a piece of the report's text: whole lines, each ended by the chosen line end.
using ReportTextSink = std::function<void(std::string_view text)>;

// The report of WriteReport as text, each line ended by lineEnd. The lines of each point's
// and object's block are joined by the thread that makes the block, so that the sink takes a
// block at a time.
void WriteReportText(CPsycharDoc& document, std::string_view lineEnd, const ReportTextSink& sink);

// Appends the report to document.reportLines (which the caller has emptied), using the
// document's heatTotal and coolTotal for each layer and leaving them 0.
void BuildReport(CPsycharDoc& document);

// Builds the report into the emptied buffer and hands its lines over, leaving reportLines
// empty again, as copying and printing do.
std::vector<std::string> TakeReport(CPsycharDoc& document);
