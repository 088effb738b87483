#include "cli/CliLanguage.h"

#include "cli/Arguments.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"

#include <cstdlib>
#include <string_view>

namespace {

// The first of the locale variables that is set decides, as in the C library.
bool EnvironmentIsPolish() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return std::string_view(value).substr(0, 2) == "pl";
    }
    return false;
}

} // namespace

void ChooseCliLanguage(const std::optional<std::string>& lang) {
    bool polish = EnvironmentIsPolish();
    if (lang) {
        if (*lang != "en" && *lang != "pl")
            throw UsageError{"--lang takes en or pl, not '" + *lang + "'"};
        polish = *lang == "pl";
    }
    SetLanguage(polish ? Language::Polish : Language::English);
    SetDecimalSeparator(polish ? ',' : '.');
}
