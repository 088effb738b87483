#pragma once

#include <span>
#include <string_view>

// One row of a language's string table.
struct StringEntry {
    int id;
    std::string_view text; // UTF-8
};

// The string tables, each in ascending order of id (checked at compile time).
std::span<const StringEntry> EnglishStrings();
std::span<const StringEntry> PolishStrings();

constexpr bool IsSortedById(std::span<const StringEntry> entries) {
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].id >= entries[i].id)
            return false;
    return true;
}
