#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The two interface languages. The choice is program-wide, like the resource language of
// the user interface it stands for; English until the application chooses.
enum class Language { English, Polish };

void SetLanguage(Language language);
Language GetLanguage();

// The text of string table entry id in the current language, UTF-8; empty for an id the
// table does not hold.
std::string LoadString(int id);

// LoadString(id) with %1, %2, ... replaced by the arguments in order.
std::string FormatMessage(int id, std::initializer_list<std::string_view> args);
