#include "resources/StringTable.h"

#include "resources/StringData.h"

#include <algorithm>

namespace {
Language currentLanguage = Language::English;

std::span<const StringEntry> CurrentTable() {
    return currentLanguage == Language::Polish ? PolishStrings() : EnglishStrings();
}

std::string_view FindText(int id) {
    const std::span<const StringEntry> table = CurrentTable();
    const auto it =
        std::lower_bound(table.begin(), table.end(), id,
                         [](const StringEntry& entry, int wanted) { return entry.id < wanted; });
    if (it == table.end() || it->id != id)
        return {};
    return it->text;
}
} // namespace

void SetLanguage(Language language) {
    currentLanguage = language;
}

Language GetLanguage() {
    return currentLanguage;
}

std::string LoadString(int id) {
    return std::string(FindText(id));
}

// One pass over the text: an argument is copied as it stands, so a "%1" inside an argument
// is never expanded again. %1 to %9 are placeholders; one without an argument stays as it is.
std::string FormatMessage(int id, std::initializer_list<std::string_view> args) {
    const std::string_view text = FindText(id);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                result += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}
