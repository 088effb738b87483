#pragma once

#include "resources/StringIds.h"

#include <array>
#include <string>

class CSerializable;

// What the rows of the process list need of it (ProcessListRows): the widget implements it,
// tests fake it. One row per process, twelve columns.
class CProcessListView {
public:
    static constexpr int columnCount = 12;
    static constexpr int notesColumn = 8;
    // The texts of a row in column order: name, layer, type, power demand, initial volume
    // flux, final volume flux, temperature difference, moisture flux, notes, then the
    // sensible and latent parts of the power and the sensible heat ratio (UTF-8).
    using RowTexts = std::array<std::string, columnCount>;
    // The string id of a column's title.
    static constexpr int ColumnTitleId(int column) {
        return column <= notesColumn ? IDS_COLUMN_NAME + column
                                     : IDS_COLUMN_SENSIBLE_POWER + column - notesColumn - 1;
    }

    virtual int GetItemCount() const = 0;
    // Inserts a row at the index (0 .. GetItemCount()) with the texts, the image index and
    // the item (the process); rows from there on move down by one.
    virtual void InsertRow(int index, const RowTexts& texts, int image, CSerializable* item) = 0;
    // Deletes the row at the index; an index outside the rows changes nothing.
    virtual void DeleteRow(int index) = 0;

protected:
    ~CProcessListView() = default;
};
