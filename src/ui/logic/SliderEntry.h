#pragma once

#include "document/ProcessParameters.h"
#include "ui/logic/ProcessDlgRules.h"

#include <optional>
#include <string>

// A process parameter set on a slider of hundredths or typed into the edit beside it, the
// two kept in step: moving the slider writes "%g" of its value into the edit, typing a
// number within the rule's range moves the slider to it (to the nearest hundredth). The
// value handed over is the edit's, so that a typed 0.735 stays 0.735.
class SliderEntry {
public:
    explicit SliderEntry(const ProcessParameterRule& rule);

    const ParameterSlider& Slider() const { return slider; }
    const std::string& GetText() const { return text; }
    // The slider moved.
    void SetPosition(int position);
    // The edit's text changed.
    void SetText(const std::string& typed);
    // Both show the value, as when a dialog reopens on a process; until the user changes
    // either, the value handed over is this one, not its shown digits.
    void SetValue(double value);
    // The edit's number; none when the text is no number within the range.
    std::optional<double> GetValue() const;
    // The edit's refusal ("Enter a number between %1 and %2."), focusing the control.
    std::optional<ProcessDlgRefusal> Check(int controlId) const;

private:
    ValueRange range;
    ParameterSlider slider;
    std::string text;
    std::optional<double> openingValue;
};
