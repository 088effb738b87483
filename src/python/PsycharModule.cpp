// The Python module psychar: the states of psychar-cli state and the documents of
// psychar-cli build, computed by the same core functions.
#include "base/ParallelFor.h"
#include "cli/Arguments.h"
#include "cli/CliLanguage.h"
#include "cli/DocumentBuilder.h"
#include "cli/DocumentJson.h"
#include "cli/JsonParser.h"
#include "cli/StateCalculation.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PointTexts.h"
#include "document/PsycharDoc.h"
#include "document/Report.h"
#include "file/DocumentFile.h"
#include "file/DocumentSnapshot.h"
#include "resources/MachineTexts.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

// A computed state: its region, its text and every number of `psychar-cli state --json`.
struct PyState {
    int state = 0;
    std::string stateText;
    std::vector<double> values; // in the order of StatePropertyColumns()
};

PyState StateOf(const CAir& air) {
    PyState result{static_cast<int>(air.state), StateText(air.state), {}};
    for (const StatePropertyColumn& column : StatePropertyColumns())
        result.values.push_back(column.value(air));
    return result;
}

CAir Compute(const StateArguments& arguments) {
    try {
        return ComputeState(arguments);
    } catch (const StateArgumentError& error) {
        throw py::value_error(error.message);
    }
}

PyState MakeState(std::optional<double> t, std::optional<double> phi, std::optional<double> x,
                  std::optional<double> h, std::optional<double> tDewPoint,
                  std::optional<double> tWetBulb, std::optional<double> pressure, bool ice) {
    return StateOf(Compute({pressure, x, h, t, phi, ice, tDewPoint, tWetBulb}));
}

using Column = std::optional<py::array_t<double, py::array::c_style | py::array::forcecast>>;

// The states of the arrays, element by element, on the threads of the core's passes.
py::dict MakeStates(Column t, Column phi, Column x, Column h, Column tDewPoint, Column tWetBulb,
                    Column pressure, bool ice) {
    std::size_t count = 0;
    bool sized = false;
    for (const Column* column : {&t, &phi, &x, &h, &tDewPoint, &tWetBulb, &pressure}) {
        if (!*column)
            continue;
        const std::size_t size = static_cast<std::size_t>((*column)->size());
        if (sized && size != count)
            throw py::value_error("the arrays must have the same length");
        count = size;
        sized = true;
    }
    const auto data = [](const Column& column) {
        return column ? column->data() : static_cast<const double*>(nullptr);
    };
    const double* tData = data(t);
    const double* phiData = data(phi);
    const double* xData = data(x);
    const double* hData = data(h);
    const double* dewPointData = data(tDewPoint);
    const double* wetBulbData = data(tWetBulb);
    const double* pressureData = data(pressure);
    const auto at = [](const double* values, std::size_t i) {
        return values ? std::optional<double>(values[i]) : std::nullopt;
    };

    const std::size_t properties = StatePropertyColumns().size();
    std::vector<double> results(count * properties);
    std::vector<int> regions(count);
    std::vector<std::optional<std::string>> errors(count);
    {
        py::gil_scoped_release released;
        ParallelFor(count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const StateArguments arguments{at(pressureData, i), at(xData, i),      at(hData, i),
                                               at(tData, i),        at(phiData, i),    ice,
                                               at(dewPointData, i), at(wetBulbData, i)};
                try {
                    const CAir air = ComputeState(arguments);
                    regions[i] = static_cast<int>(air.state);
                    std::size_t k = 0;
                    for (const StatePropertyColumn& column : StatePropertyColumns())
                        results[i * properties + k++] = column.value(air);
                } catch (const StateArgumentError& error) {
                    errors[i] = error.message;
                }
            }
        });
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (errors[i])
            throw py::value_error("element " + std::to_string(i) + ": " + *errors[i]);
    }
    py::dict arrays;
    arrays["state"] = py::array_t<int>(static_cast<py::ssize_t>(count), regions.data());
    std::size_t k = 0;
    for (const StatePropertyColumn& column : StatePropertyColumns()) {
        py::array_t<double> values(static_cast<py::ssize_t>(count));
        double* out = values.mutable_data();
        for (std::size_t i = 0; i < count; ++i)
            out[i] = results[i * properties + k];
        arrays[column.key] = values;
        ++k;
    }
    return arrays;
}

// A chart document, as the editor holds it.
struct PyDocument {
    std::shared_ptr<CPsycharDoc> document;
};

// The language and decimal separator of one call (build's process names, a report), the
// ones in force before afterwards, so that the states' texts stay as they were.
class CallLanguage {
public:
    explicit CallLanguage(const std::optional<std::string>& lang)
        : language(GetLanguage()), separator(GetDecimalSeparator()) {
        try {
            ChooseCliLanguage(lang);
        } catch (const UsageError& error) {
            throw py::value_error(error.message);
        }
    }
    ~CallLanguage() {
        SetLanguage(language);
        SetDecimalSeparator(separator);
    }
    CallLanguage(const CallLanguage&) = delete;
    CallLanguage& operator=(const CallLanguage&) = delete;

private:
    Language language;
    char separator;
};

// A path the files below refuse as well, but whose message would end at the null character,
// which Python's exception text cannot carry.
const std::string& CheckedPath(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw py::value_error("the path holds a null character");
    return path;
}

PyDocument OpenDocument(const std::string& path) {
    CheckedPath(path);
    OpenedDocument opened = OpenDocumentFile(path);
    if (opened.error || !opened.document)
        throw py::value_error(opened.error ? opened.error->message : path);
    return {std::shared_ptr<CPsycharDoc>(std::move(opened.document))};
}

PyDocument BuildFromDescription(const py::object& description, std::optional<std::string> lang) {
    // JSON has no NaN or infinity: a description holding one is refused here, by its own
    // words, rather than by the parser at a column of a text the caller never saw.
    std::string text;
    try {
        text = py::module_::import("json")
                   .attr("dumps")(description, py::arg("allow_nan") = false)
                   .cast<std::string>();
    } catch (const py::error_already_set& error) {
        if (!error.matches(PyExc_ValueError))
            throw;
        throw py::value_error("description: a number is not finite (NaN or infinity)");
    }
    const CallLanguage language(lang);
    try {
        return {std::shared_ptr<CPsycharDoc>(BuildDocument(ParseJson(text)))};
    } catch (const JsonParseError& error) {
        throw py::value_error(error.message);
    } catch (const DescriptionError& error) {
        throw py::value_error(error.message);
    }
}

void SaveDocument(const PyDocument& document, const std::string& path) {
    CheckedPath(path);
    if (const std::optional<DocumentFileError> error = SaveDocumentFile(*document.document, path))
        throw py::value_error(error->message);
}

std::string DocumentReport(const PyDocument& document, std::optional<std::string> lang) {
    const CallLanguage language(lang);
    std::string report;
    WriteReport(*document.document, [&](const std::string& line) {
        report += line;
        report += '\n';
    });
    return report;
}

// The picture of the document as psychar-cli render makes it: written to the file at path
// (its format by its extension), or as bytes of the format ("svg", "png" or "pdf"). The
// renderer needs Qt, so it lives in a module of its own, loaded here on the first picture.
py::object RenderDocument(const PyDocument& document, const std::optional<std::string>& path,
                          const std::optional<std::string>& format, int dpi,
                          const std::optional<std::string>& lang) {
    if (path.has_value() == format.has_value())
        throw py::value_error("give the picture's path, or its format for its bytes");
    const std::vector<std::uint8_t> stream = TakeDocumentSnapshot(*document.document);
    const py::bytes bytes(reinterpret_cast<const char*>(stream.data()), stream.size());
    const py::module_ renderer = py::module_::import("_psychar_render");
    const std::string& title = document.document->GetTitle();
    if (path)
        return renderer.attr("render_file")(bytes, title, CheckedPath(*path), dpi, lang);
    return renderer.attr("render_bytes")(bytes, title, *format, dpi, lang);
}

// The layers of the document as psychar-cli dump writes them, as Python lists and dicts.
py::list DocumentLayers(const PyDocument& document) {
    std::ostringstream json;
    WriteDocumentJson(json, *document.document, {}, {});
    return py::module_::import("json").attr("loads")(json.str())["layers"];
}

// The process of the layer that ends at the point of that name, or none.
CAirProcess* ProcessEndingAt(const CPsycharDoc& document, const std::string& layerName,
                             const std::string& endName) {
    for (const auto& layer : document.GetLayers()) {
        if (layer->GetName() != layerName)
            continue;
        const auto* end = dynamic_cast<const CAirPoint*>(layer->FindObject(endName));
        return end != nullptr ? end->inProcess : nullptr;
    }
    return nullptr;
}

// What the process list and the CSV export show of a process, as numbers: its powers (kW),
// the water it adds or takes (kg/s), the outlet's dry-air flux (kg/s) and the notes, in
// English as the CSV export writes them.
void AddProcessValues(py::handle object, CAirProcess& process) {
    const MachineTexts machineTexts;
    process.BuildTexts(true);
    const double ratio = process.GetSensibleHeatRatio();
    object["power"] = process.GetPower();
    object["sensiblePower"] = process.GetSensiblePower();
    object["latentPower"] = process.GetLatentPower();
    object["sensibleHeatRatio"] = std::isfinite(ratio) ? py::object(py::float_(ratio)) : py::none();
    object["moistureFlux"] = process.GetMoistureFlux();
    object["outletDryAirFlux"] = process.GetEndPoint()->dryAirFlux;
    object["notes"] = process.GetNotesText();
}

// The objects of every layer but the system's that are points (or processes), each with its
// layer's name; a process with its values besides.
py::list LayerObjects(const PyDocument& document, bool points) {
    py::list objects;
    for (const py::handle layer : DocumentLayers(document)) {
        if (py::bool_(layer["system"]))
            continue;
        for (const py::handle object : layer["objects"]) {
            if (object.attr("__contains__")("dryAirFlux").cast<bool>() != points)
                continue;
            object["layer"] = layer["name"];
            if (!points && !object["end"].is_none()) {
                CAirProcess* process =
                    ProcessEndingAt(*document.document, layer["name"].cast<std::string>(),
                                    object["end"].cast<std::string>());
                if (process != nullptr)
                    AddProcessValues(object, *process);
            }
            objects.append(object);
        }
    }
    return objects;
}

} // namespace

PYBIND11_MODULE(psychar, module) {
    module.doc() = "Moist-air states and chart documents, computed as psychar-cli computes "
                   "them. Every value is in SI units.";

    py::class_<PyState> state(module, "State",
                              "A moist-air state, computed as a point of a chart does.");
    state.def(py::init(&MakeState), py::kw_only(), py::arg("t") = py::none(),
              py::arg("phi") = py::none(), py::arg("x") = py::none(), py::arg("h") = py::none(),
              py::arg("tDewPoint") = py::none(), py::arg("tWetBulb") = py::none(),
              py::arg("pressure") = py::none(), py::arg("ice") = false,
              "State(t=..., phi=...), State(t=..., x=...), State(t=..., tDewPoint=...), "
              "State(t=..., tWetBulb=...) or State(x=..., h=...): t, tDewPoint and tWetBulb in "
              "degC, phi (relative humidity) in percent, x in kg/kg, h in kJ/kg of dry air, "
              "pressure in Pa (100000 when not given); ice=True for saturation over ice below "
              "the triple point (tDewPoint is then the frost point, tWetBulb the ice bulb). "
              "Raises ValueError with the message of psychar-cli state.");
    state.def_readonly("state", &PyState::state, "0 unsaturated, 1 water fog, 2 ice fog");
    state.def_readonly("stateText", &PyState::stateText, "the region as a text");
    std::size_t index = 0;
    for (const StatePropertyColumn& column : StatePropertyColumns()) {
        const std::string unit = std::string(column.unit) == "1" ? "a fraction" : column.unit;
        state.def_property_readonly(
            column.key, [index](const PyState& self) { return self.values[index]; },
            (std::string(column.key) + ", " + unit).c_str());
        ++index;
    }

    module.def("states", &MakeStates, py::kw_only(), py::arg("t") = py::none(),
               py::arg("phi") = py::none(), py::arg("x") = py::none(), py::arg("h") = py::none(),
               py::arg("tDewPoint") = py::none(), py::arg("tWetBulb") = py::none(),
               py::arg("pressure") = py::none(), py::arg("ice") = false,
               "The states of equally long arrays or sequences of the inputs of State (the same "
               "pairs and units), computed on several threads. Returns a dict of NumPy arrays "
               "keyed by the attribute names of State. Raises ValueError naming the first bad "
               "element.");

    py::class_<PyDocument>(module, "Document", "A chart document (.hxc).")
        .def_static("open", &OpenDocument, py::arg("path"),
                    "Opens a chart file as the editor does. Raises ValueError when it cannot.")
        .def_static("build", &BuildFromDescription, py::arg("description"),
                    py::arg("lang") = py::none(),
                    "Makes a document from a description, a dict of the JSON of psychar-cli "
                    "build; lang 'en' or 'pl' for the process names it stores. Raises "
                    "ValueError with the message of psychar-cli build.")
        .def("save", &SaveDocument, py::arg("path"),
             "Writes the document to the chart file, whole or not at all: the same bytes as "
             "psychar-cli build. Raises ValueError when it cannot.")
        .def_property_readonly("layers", &DocumentLayers,
                               "The layers as psychar-cli dump writes them: name, color, "
                               "visible, system, active and objects")
        .def_property_readonly(
            "points", [](const PyDocument& document) { return LayerObjects(document, true); },
            "Every point of the layers but the system's, as psychar-cli dump writes it (x in "
            "kg/kg, h in kJ/kg, dryAirFlux in "
            "kg/s, the state of State in SI), with its layer's name")
        .def_property_readonly(
            "processes", [](const PyDocument& document) { return LayerObjects(document, false); },
            "Every process of the layers but the system's, as psychar-cli dump writes it (type, "
            "start, second, end, parameters), with its layer's name, its power, sensiblePower "
            "and latentPower in kW, its sensibleHeatRatio (None where it says nothing), its "
            "moistureFlux (water taken up, kg/s), the outletDryAirFlux (kg/s) and the notes of "
            "the process list, in English")
        .def("render", &RenderDocument, py::arg("path") = py::none(), py::kw_only(),
             py::arg("format") = py::none(), py::arg("dpi") = 150, py::arg("lang") = py::none(),
             "The picture of psychar-cli render: render(path) writes the file, whole or not at "
             "all, its format by its extension (.svg, .png or .pdf); render(format='svg', "
             "'png' or 'pdf') returns its bytes. dpi (1 to 2400) for a PNG; lang 'en' (the "
             "default) or 'pl' for the chart's texts. Raises ValueError when it cannot.")
        .def("report", &DocumentReport, py::arg("lang") = py::none(),
             "The text report of the document, as psychar-cli report prints it ('en' or "
             "'pl').");
}
