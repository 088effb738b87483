#pragma once

#include "chart/StateRanges.h"
#include "ui/logic/OptionsPage.h"

#include <functional>
#include <optional>
#include <string>

// The numbers of the option pages: shown with the program's decimal separator, read with
// either separator, and checked against inclusive bounds with the messages of the dialogs'
// data exchange.

// The text of a page's numeric edit and the text it was loaded with. A text the user left
// as it was loaded is not written back: the setting keeps its exact value, which the
// digits shown may not give back (a margin of 29 tenths of a millimetre reads 0.29 cm,
// which is 28.999... tenths).
struct NumberEdit {
    std::string text;
    std::string loaded;

    void Load(std::string shown) { text = loaded = std::move(shown); }
    bool IsEdited() const { return text != loaded; }
};

// The text an edit shows for a value: "%.15g", the digits of a double the user can read.
std::string NumberText(double value);

// The value of the text within range, or the refusal of the field: "Enter a number." for a
// text that is not a number, "Enter a number between %1 and %2." with the bounds otherwise.
// A bound is shown so that typing it as shown is accepted.
std::optional<FieldRefusal> ReadNumber(int field, const std::string& text, ValueRange range,
                                       double& value);

// The bound to show for a rule that a plain range cannot say (a span, a number of ticks): the
// candidate with the digits it is shown with, when the rule accepts that; otherwise the
// closest double to the candidate that the rule accepts, moving up for a lower bound and
// down for an upper one.
double ShownBound(double candidate, const std::function<bool(double)>& accepted, bool lower);

// The message for a value outside range.
std::string RangeMessage(ValueRange range);
