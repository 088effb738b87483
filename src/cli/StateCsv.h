#pragma once

#include "thermo/DisplayUnits.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

// What the rows of a state table share.
struct StateCsvOptions {
    std::optional<double> pressure; // Pa, for rows without their own
    bool overIce = false;
    UnitSystem units = UnitSystem::SI; // of the inputs in the table
};

// A row longer than this is refused: a table of numbers never needs one.
constexpr std::size_t maxStateCsvLineLength = 4096;

// Reads the CSV table of states at path row by row and writes, for every row, the state
// computed as psychar-cli state computes it: a header naming the properties of
// `state --json` with their SI units, then one row of them per row of the table, in full
// precision. The input header names the columns (t, phi, x, h, pressure); an empty field is
// a value not given. Throws FileError naming the file and the line of the first bad row;
// the rows before it are already written to out.
void WriteStateCsv(const std::string& path, const StateCsvOptions& options, std::ostream& out);
