#pragma once

#include "chart/ChartSettings.h"

#include <optional>
#include <string>

// A value a page refuses when the user leaves it or applies: the page's own number of the
// field (its edit takes the focus) and the message, in the interface language.
struct FieldRefusal {
    int field;
    std::string message;
};

// The rules of one page of the options sheet. The page keeps its own copy of the values it
// edits, the numbers as the texts of their edits; the widget shows them and writes every
// change back.
class COptionsPage {
public:
    virtual ~COptionsPage() = default;

    // Copies the page's values from the settings.
    virtual void Load(const ChartSettings& settings) = 0;
    // The data exchange of leaving the page: the first value refused, in the page's order,
    // or none.
    virtual std::optional<FieldRefusal> Validate() const = 0;
    // Copies the page's values into the settings; only after Validate accepted them.
    virtual void Store(ChartSettings& settings) const = 0;
    // Writes the page's built-in values into the settings; windowColor is the system colour
    // of window backgrounds.
    virtual void StoreDefaults(ChartSettings& settings, COLORREF windowColor) const = 0;
};
