#pragma once

#include "ui/logic/PointDialogRules.h"

#include <optional>
#include <string>

class CLayer;

// Why a process dialog refuses to close: the message (as for the point dialogs) and the
// control, by its dialog-control id, that takes the focus so that the user can mend it.
struct ProcessDlgRefusal {
    int controlId = 0;
    DialogInputError error;
};

// The name of a point the process will create: not empty, and not the name of an object of
// the active layer ("Object with name %1 already exist on active layer ..."). A dialog
// reopened on a process passes its point's own name as unchangedName. The refusal focuses
// the control.
std::optional<ProcessDlgRefusal> CheckNewPointName(const std::string& name, const CLayer* layer,
                                                   int controlId,
                                                   const std::string& unchangedName = {});

// A numeric edit's text must hold a number ("Enter a number."); with bounds, one within
// them, both included ("Enter a number between %1 and %2.").
std::optional<ProcessDlgRefusal> CheckNumber(const std::string& text, int controlId);
std::optional<ProcessDlgRefusal> CheckNumber(const std::string& text, int controlId, double minimum,
                                             double maximum);

// A slider of a process parameter: the positions are hundredths of the value, within the
// range of the parameter's rule.
class ParameterSlider {
public:
    ParameterSlider(double minimumValue, double maximumValue, double openingValue);

    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    int GetPosition() const { return position; }
    // A position outside the range is taken at the nearer end, as the slider itself does.
    void SetPosition(int newPosition);
    double GetValue() const { return position / 100.0; }

private:
    int minimum;
    int maximum;
    int position;
};
