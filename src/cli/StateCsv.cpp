#include "cli/StateCsv.h"

#include "cli/CliUnits.h"
#include "cli/CommandFiles.h"
#include "cli/Json.h"
#include "cli/StateCalculation.h"
#include "document/PointTexts.h"
#include "resources/NumberFormat.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

// The inputs a column of the table can hold.
enum class Input {
    Temperature,
    RelativeHumidity,
    HumidityRatio,
    Enthalpy,
    Pressure,
    DewPoint,
    WetBulb
};

struct InputColumn {
    std::string_view name;
    Input input;
};

constexpr std::array<InputColumn, 7> inputColumns = {{
    {"t", Input::Temperature},
    {"phi", Input::RelativeHumidity},
    {"x", Input::HumidityRatio},
    {"h", Input::Enthalpy},
    {"pressure", Input::Pressure},
    {"tDewPoint", Input::DewPoint},
    {"tWetBulb", Input::WetBulb},
}};

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The lines of the table, each at most maxStateCsvLineLength bytes, without the line end.
class CsvLines {
public:
    explicit CsvLines(const std::string& path) : path_(path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            throw FileError{path + ": is not a regular file"};
        file_.open(path, std::ios::binary);
        if (!file_)
            throw FileError{path + ": could not be opened"};
    }

    // The next line; false at the end of the file.
    bool Next(std::string& line) {
        line.resize(maxStateCsvLineLength + 1);
        file_.getline(line.data(), static_cast<std::streamsize>(line.size()));
        const std::streamsize read = file_.gcount();
        if (file_.fail() && read == 0 && file_.eof())
            return false;
        if (file_.fail() && !file_.eof())
            Fail("is longer than " + std::to_string(maxStateCsvLineLength) + " bytes", number_ + 1);
        if (file_.bad())
            throw FileError{path_ + ": could not be read"};
        ++number_;
        // gcount counts the newline getline took, not the end of the file.
        std::size_t length = static_cast<std::size_t>(read);
        if (length > 0 && !file_.eof())
            --length;
        line.resize(length);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

    [[noreturn]] void Fail(const std::string& message, std::size_t number) const {
        throw FileError{path_ + ": line " + std::to_string(number) + ": " + message};
    }
    [[noreturn]] void Fail(const std::string& message) const { Fail(message, number_); }

private:
    std::string path_;
    std::ifstream file_;
    std::size_t number_ = 0;
};

std::vector<Input> ReadHeader(CsvLines& lines) {
    std::string line;
    if (!lines.Next(line))
        lines.Fail("the table has no header row", 1);
    if (line.rfind("\xEF\xBB\xBF", 0) == 0)
        line.erase(0, 3);
    std::vector<Input> columns;
    std::array<bool, inputColumns.size()> seen{};
    for (const std::string_view field : SplitFields(line)) {
        const std::string_view name = Trimmed(field);
        std::size_t i = 0;
        while (i < inputColumns.size() && inputColumns[i].name != name)
            ++i;
        if (i == inputColumns.size())
            lines.Fail("unknown column '" + std::string(name) +
                       "' (the columns are t, phi, x, h, tDewPoint, tWetBulb and pressure)");
        if (seen[i])
            lines.Fail("the column '" + std::string(name) + "' is given twice");
        seen[i] = true;
        columns.push_back(inputColumns[i].input);
    }
    return columns;
}

StateArguments RowState(const std::vector<Input>& columns, const std::string& line,
                        const StateCsvOptions& options, const CsvLines& lines) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() != columns.size())
        lines.Fail("has " + std::to_string(fields.size()) + " fields, the header " +
                   std::to_string(columns.size()));
    StateArguments state;
    state.pressure = options.pressure;
    state.overIce = options.overIce;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view text = Trimmed(fields[i]);
        if (text.empty())
            continue;
        const std::optional<double> value = ParseNumber(text);
        const std::string name(inputColumns[static_cast<std::size_t>(columns[i])].name);
        if (!value)
            lines.Fail(name + " needs a number, not '" + std::string(text) + "'");
        const UnitSystem units = options.units;
        switch (columns[i]) {
        case Input::Temperature:
            state.t = InputInSi(units, Quantity::Temperature, *value);
            break;
        case Input::RelativeHumidity:
            state.phi = *value;
            break;
        case Input::HumidityRatio:
            state.x = InputInSi(units, Quantity::HumidityRatio, *value);
            break;
        case Input::Enthalpy:
            state.h = InputInSi(units, Quantity::Enthalpy, *value);
            break;
        case Input::Pressure:
            state.pressure = InputInSi(units, Quantity::Pressure, *value);
            break;
        case Input::DewPoint:
            state.tDewPoint = InputInSi(units, Quantity::Temperature, *value);
            break;
        case Input::WetBulb:
            state.tWetBulb = InputInSi(units, Quantity::Temperature, *value);
            break;
        }
    }
    return state;
}

std::string CsvNumber(double value) {
    const std::string text = JsonNumber(value);
    return text == "null" ? std::string() : text;
}

void WriteHeader(std::ostream& out) {
    out << "state,stateText";
    for (const StatePropertyColumn& column : StatePropertyColumns())
        out << ',' << column.key << " [" << column.unit << ']';
    out << '\n';
}

void WriteRow(const CAir& air, std::ostream& out) {
    // The state texts hold no comma or quote.
    out << static_cast<int>(air.state) << ',' << StateText(air.state);
    for (const StatePropertyColumn& column : StatePropertyColumns())
        out << ',' << CsvNumber(column.value(air));
    out << '\n';
}

// The message of a state's input with the table's column names instead of the options.
std::string WithColumnNames(std::string message) {
    for (std::size_t at = message.find("--"); at != std::string::npos; at = message.find("--"))
        message.erase(at, 2);
    return message;
}

} // namespace

void WriteStateCsv(const std::string& path, const StateCsvOptions& options, std::ostream& out) {
    CsvLines lines(path);
    const std::vector<Input> columns = ReadHeader(lines);
    WriteHeader(out);
    std::string line;
    while (lines.Next(line)) {
        if (Trimmed(line).empty())
            continue;
        const StateArguments state = RowState(columns, line, options, lines);
        try {
            WriteRow(ComputeState(state), out);
        } catch (const StateArgumentError& error) {
            lines.Fail(WithColumnNames(error.message));
        }
    }
    if (!out)
        throw FileError{"the output could not be written"};
}
