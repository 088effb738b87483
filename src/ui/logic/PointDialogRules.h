#pragma once

#include "ui/logic/PointParameterBoxes.h"

#include <optional>
#include <string>
#include <string_view>

class CLayer;

// Why a point dialog refuses to close, and where the user must look: a box that holds no
// number ("Enter a number."), a number outside its range ("Enter a number between %1 and
// %2.", shown by the dialog in the interface language), or a name the layer cannot take
// (the string table's message, formatted).
struct DialogInputError {
    enum class Kind { NotANumber, OutOfRange, NameRefused };
    Kind kind = Kind::NotANumber;
    // The box to focus; none for the name.
    std::optional<PointParameterBoxes::Box> box;
    double minimum = 0.0;
    double maximum = 0.0;
    std::string message; // NameRefused only
};

// Every box must hold a number; the temperature must lie within the settings' t range;
// by the humidity mode, the relative humidity within 0 % and the humidity at which x
// reaches the settings' largest x (100 % unless the temperature is near the boiling
// point), or the humidity ratio within the x range. The first failure, in box order.
std::optional<DialogInputError> CheckParameterBoxes(const PointParameterBoxes& boxes);

// Whether a name has no character but spaces and tabs: no name for a point, a process or a
// layer, which the tree and the list would show as nothing.
bool IsBlankName(std::string_view name);

// A point's name: not blank (string 20002), and not the name of another object of the
// layer (string 20005). The name the point has already (unchanged) passes.
std::optional<DialogInputError> CheckPointName(const std::string& name, const CLayer* layer,
                                               const std::string& unchangedName = {});
