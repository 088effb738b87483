#pragma once

#include "resources/StringIds.h"

#include <array>
#include <optional>
#include <string>

class CAirProcess;
class CGrphObj;

// A row of the process list, made from the model: one per process whose points are set, in
// twelve columns. The list inserts it.
struct ProcessListRow {
    static constexpr int columnCount = 12;
    static constexpr int notesColumn = 8;
    // The texts of a row in column order: name, layer, type, power demand, initial volume
    // flux, final volume flux, temperature difference, moisture flux, notes, then the
    // sensible and latent parts of the power and the sensible heat ratio (UTF-8).
    using Texts = std::array<std::string, columnCount>;
    // The string id of a column's title.
    static constexpr int ColumnTitleId(int column) {
        return column <= notesColumn ? IDS_COLUMN_NAME + column
                                     : IDS_COLUMN_SENSIBLE_POWER + column - notesColumn - 1;
    }

    Texts texts;
    // The image chosen by the colour of the process's layer.
    int image = 0;
    CAirProcess* process = nullptr;
};

// The row of a process in column order, from the texts BuildTexts made last.
ProcessListRow::Texts ProcessRow(const CAirProcess& process);
// A process with its points rebuilds its texts with its document's units and gives its row;
// a process without its points, and any other object, gives none.
std::optional<ProcessListRow> MakeProcessListRow(CGrphObj& object);
