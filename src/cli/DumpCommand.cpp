#include "cli/DumpCommand.h"

#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/Command.h"
#include "cli/CommandFiles.h"
#include "cli/DocumentJson.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"

#include <ostream>

namespace {

const char* const helpText =
    "Usage: psychar-cli dump FILE [--lang en|pl]\n"
    "\n"
    "Prints the chart document FILE as one JSON object, as the editor opens it:\n"
    "  settings     the saved settings by name (\"page.width\", \"horzAxisSettings.minimum\",\n"
    "               ... \"pointSettings.isolineFlags\"), as the file holds them\n"
    "  saturationOverIce  true, only for a chart whose states take saturation over ice\n"
    "               below 0.01 deg C\n"
    "  activeLayer  the name of the active layer\n"
    "  layers       every layer in order with name, color, visible, system, active and its\n"
    "               objects: class, name, color (-1: the layer's), visible; points add x, h,\n"
    "               dryAirFlux, isolineFlags, text1, text2 and the computed state (the object\n"
    "               of psychar-cli state --json); processes add type (1 heating to 7\n"
    "               polytropic), start, second, end (point names), parameter1, parameter2,\n"
    "               option; a room process adds room: roomTemperature, roomHumidity,\n"
    "               heatGains (W), moistureGains (g/h), inletTemperature and loadsMet,\n"
    "               a fan adds fan: power (W), heatShare, and the supply side of a heat\n"
    "               recovery adds heatRecovery: kind, temperatureEfficiency,\n"
    "               humidityEfficiency and exhaust (the end of the exhaust side); a layer\n"
    "               with zones adds zones: name, color, bounds (t, phi in %, x,\n"
    "               tDewPoint, h, each [min, max] with null for none), pointsInside (the\n"
    "               names of the layer's points inside) and outline ([x, h] vertices)\n"
    "  dropped      the processes opening had to drop: layer, name, points, reason\n"
    "               (unknownType, pointNotFound, pointTaken, closesLoop)\n"
    "  repaired     the values opening replaced because nothing can compute with them:\n"
    "               layer, name, points (of a process), field, read (null without a\n"
    "               finite value), repaired; an extension block or record that could not\n"
    "               be read is field \"extension\", name the block or the record's kind,\n"
    "               read its bytes\n"
    "Numbers keep 17 significant digits; colours are COLORREF values 0x00BBGGRR.\n"
    "\n"
    "  --lang en|pl    language of the state texts (default: the user's language)\n";

} // namespace

namespace {

void Run(const Arguments& arguments, std::ostream& out) {
    ChooseCliLanguage(arguments.Get("--lang"));
    const OpenedDocument opened = OpenChartFile(arguments.GetPositional().front());
    WriteDocumentJson(out, *opened.document, opened.dropped, opened.repaired);
    out << '\n';
}

} // namespace

Command DumpCommand() {
    return {"dump", "a chart document as JSON", helpText, {"--lang"},
            {},     "the chart file to dump",   Run};
}
