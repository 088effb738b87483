#pragma once

#include <optional>
#include <string>

// Chooses the language and decimal separator of the texts a command prints for people:
// the --lang value ("en" or "pl") when given, otherwise the user's language from the
// environment (LC_ALL, LC_MESSAGES, LANG). Throws UsageError for another --lang value.
void ChooseCliLanguage(const std::optional<std::string>& lang);
