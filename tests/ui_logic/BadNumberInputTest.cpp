#include "document/AirPoint.h"
#include "document/ChartSettingsRecord.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "support/FakeUiServices.h"
#include "support/ScopedLanguage.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/OptionNumbers.h"
#include "ui/logic/OptionsSheetModel.h"
#include "ui/logic/RoomProcessDlgModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// What a user may type into any numeric edit of a dialog, the hostile and the odd: every
// edit either refuses it with the number or the range message, or takes it exactly, and
// nothing that is not finite reaches the document.

namespace {

using Box = PointParameterBoxes::Box;

std::vector<std::string> BadTexts() {
    return {"nan",   "NaN",    "inf",     "-inf",    "Infinity", "-0",
            "1e308", "-1e308", "1e-400",  "",        "   ",      std::string(10000, '7'),
            "1,5",   "1.5",    "1.000,5", "1,000.5", "0x10",     "1e",
            "- 1",   "2 3",    "12abc",   "+-1"};
}

std::string Describe(const std::string& where, const std::string& text) {
    return where + " <- \"" + (text.size() > 20 ? text.substr(0, 20) + "..." : text) + "\"";
}

// A refusal of a point or process dialog: the number message for a text that is no number;
// for a number the range message with bounds a user can read, the message of a rule the
// number breaks (a room the supply air cannot serve), or the number message of another
// edit that the number rewrote to no number (a steam temperature outside the steam's range
// writes "n/a" into the enthalpy). A number is never called no number in its own edit.
void ExpectNumberOrRangeRefusal(const DialogInputError& error, const std::string& text,
                                bool onTypedEdit, const std::string& what) {
    if (!ParseNumber(text)) {
        EXPECT_EQ(error.kind, DialogInputError::Kind::NotANumber) << what;
    } else if (error.kind == DialogInputError::Kind::OutOfRange) {
        EXPECT_TRUE(std::isfinite(error.minimum) && std::isfinite(error.maximum)) << what;
        EXPECT_LT(error.minimum, error.maximum) << what;
    } else if (error.kind == DialogInputError::Kind::NotANumber) {
        EXPECT_FALSE(onTypedEdit) << what;
    } else {
        EXPECT_FALSE(error.message.empty()) << what;
    }
}

void ExpectFinite(const ChartState& state, const std::string& what) {
    EXPECT_TRUE(std::isfinite(state.x) && std::isfinite(state.h)) << what;
}

class BadNumberInputTest : public ::testing::Test {
protected:
    BadNumberInputTest() { document.NewDocument(); }

    CAir Air() const {
        CAir air;
        const PointSettings& s = document.settings.pointSettings;
        air.SetRanges(s.pressure, s.xMin, s.xMax, s.tMin, s.tMax);
        return air;
    }

    // Every saved number of the settings is finite.
    bool SettingsFinite() const {
        bool finite = true;
        ForEachSavedField(document.settings, [&finite](const char*, const auto& field) {
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(field)>>)
                finite = finite && std::isfinite(field);
        });
        return finite;
    }

    const ScopedLanguage language;
    FakeUiServices services;
    CPsycharDoc document;
};

// The boxes of both point dialogs, each typed into while the dialog's modes let it be edited.
struct PointBox {
    Box box;
    PointParameterBoxes::HumidityMode humidityMode;
    PointParameterBoxes::FluxMode fluxMode;
    const char* what;
};
const PointBox pointBoxes[] = {
    {Box::Temperature, PointParameterBoxes::ByRelativeHumidity, PointParameterBoxes::ByVolume,
     "temperature"},
    {Box::RelativeHumidity, PointParameterBoxes::ByRelativeHumidity, PointParameterBoxes::ByVolume,
     "relative humidity"},
    {Box::HumidityRatio, PointParameterBoxes::ByHumidityRatio, PointParameterBoxes::ByVolume,
     "humidity ratio"},
    {Box::VolumeFlux, PointParameterBoxes::ByRelativeHumidity, PointParameterBoxes::ByVolume,
     "volume flux"},
    {Box::MoistFlux, PointParameterBoxes::ByRelativeHumidity, PointParameterBoxes::ByMoistMass,
     "moist-air flux"},
    {Box::DryFlux, PointParameterBoxes::ByRelativeHumidity, PointParameterBoxes::ByDryMass,
     "dry-air flux"},
};

TEST_F(BadNumberInputTest, PointDialogsRefuseOrTakeEveryText) {
    CAirPoint* point = document.AddPoint(0.008, 40.0, "P", {});
    ASSERT_NE(point, nullptr);
    for (const PointBox& b : pointBoxes) {
        for (const std::string& text : BadTexts()) {
            const std::string what = Describe(b.what, text);
            AirPointDlgModel created(document.settings.pointSettings,
                                     document.GetActiveLayer()->GetName(), "N");
            AirPointEditDlgModel edited(document.settings.pointSettings, *point, RGB(0, 0, 255));
            for (PointParameterBoxes* boxes : {&created.Boxes(), &edited.Boxes()}) {
                boxes->SetHumidityMode(b.humidityMode);
                boxes->SetFluxMode(b.fluxMode);
                ASSERT_TRUE(boxes->IsEnabled(b.box)) << what;
                boxes->SetText(b.box, text);
            }

            if (const std::optional<DialogInputError> error =
                    created.CheckOk(document.GetActiveLayer())) {
                ExpectNumberOrRangeRefusal(*error, text, error->box == b.box, "new point: " + what);
            } else {
                const ChartState state = created.PointState(Air());
                ExpectFinite(state, "new point: " + what);
                CAir air = Air();
                air.SetXH(state.x, state.h);
                EXPECT_TRUE(std::isfinite(created.DryAirFlux(air.x, air.v))) << what;
            }
            if (const std::optional<DialogInputError> error = edited.CheckOk()) {
                ExpectNumberOrRangeRefusal(*error, text, error->box == b.box,
                                           "edited point: " + what);
            } else {
                ExpectFinite(edited.ResultState(), "edited point: " + what);
                EXPECT_TRUE(std::isfinite(edited.ResultDryAirFlux())) << what;
            }
        }
    }
}

TEST_F(BadNumberInputTest, SteamDialogRefusesOrTakesEveryText) {
    using Field = MoisteningDlgModel::Field;
    const std::pair<Field, const char*> fields[] = {
        {Field::Enthalpy, "steam enthalpy"},
        {Field::Temperature, "steam temperature"},
        {Field::Pressure, "steam pressure"},
    };
    for (const auto& [field, name] : fields) {
        for (const std::string& text : BadTexts()) {
            const std::string what = Describe(name, text);
            MoisteningDlgModel model("E");
            model.SetText(field, text);
            if (const std::optional<ProcessDlgRefusal> refusal =
                    model.CheckOk(document.GetActiveLayer())) {
                ExpectNumberOrRangeRefusal(
                    refusal->error, text,
                    refusal->controlId == MoisteningDlgModel::ControlOf(field), what);
                continue;
            }
            const double enthalpy = model.Result().parameter1;
            EXPECT_TRUE(std::isfinite(enthalpy)) << what;
            // The enthalpy typed is the one taken, to the last digit.
            if (field == Field::Enthalpy) {
                EXPECT_EQ(enthalpy, ParseNumber(text).value_or(NAN)) << what;
            }
        }
    }
}

TEST_F(BadNumberInputTest, RoomDialogRefusesOrTakesEveryText) {
    using Input = RoomProcessDlgModel::Input;
    const std::pair<Input, const char*> inputs[] = {
        {Input::RoomHumidity, "room humidity"}, {Input::RoomTemperature, "room temperature"},
        {Input::HeatGains, "heat gains"},       {Input::InletTemperature, "supply temperature"},
        {Input::WetGains, "moisture gains"},
    };
    // A room the computation can serve, each input then replaced by the text.
    const std::pair<Input, const char*> room[] = {
        {Input::RoomHumidity, "50"},     {Input::RoomTemperature, "24"}, {Input::HeatGains, "5000"},
        {Input::InletTemperature, "16"}, {Input::WetGains, "1000"},
    };
    for (const auto& [input, name] : inputs) {
        for (const std::string& text : BadTexts()) {
            const std::string what = Describe(name, text);
            RoomProcessDlgModel model(document.settings.pointSettings.pressure, "R");
            for (const auto& [other, value] : room)
                model.SetInputText(other, value);
            model.SetInputText(input, text);
            if (const std::optional<ProcessDlgRefusal> refusal =
                    model.CheckOk(document.GetActiveLayer())) {
                ExpectNumberOrRangeRefusal(
                    refusal->error, text,
                    refusal->controlId == RoomProcessDlgModel::ControlOf(input), what);
                continue;
            }
            const RoomProcessRequest request = model.Result();
            ExpectFinite(request.roomState, what);
            ExpectFinite(request.inletState, what);
            EXPECT_TRUE(std::isfinite(request.inletFlux)) << what;
        }
    }
}

// Every numeric edit of the options sheet: the four margins, the six numbers of each axis
// page and the steps of the three isoline families.
TEST_F(BadNumberInputTest, OptionsPagesRefuseOrTakeEveryText) {
    using Sheet = COptionsSheetModel;
    struct Edit {
        std::string what;
        std::function<NumberEdit&(Sheet&)> edit;
    };
    std::vector<Edit> edits;
    for (int margin = 0; margin < CChartPageModel::marginCount; ++margin)
        edits.push_back({"margin " + std::to_string(margin),
                         [margin](Sheet& s) -> NumberEdit& { return s.diagram.margins[margin]; }});
    for (int field = 0; field < CAxisPageModel::fieldCount; ++field) {
        edits.push_back(
            {"humidity ratio axis " + std::to_string(field),
             [field](Sheet& s) -> NumberEdit& { return s.humidityRatioAxis.numbers[field]; }});
        edits.push_back(
            {"enthalpy axis " + std::to_string(field),
             [field](Sheet& s) -> NumberEdit& { return s.enthalpyAxis.numbers[field]; }});
    }
    for (int family = 0; family < CIsolinesPageModel::familyCount; ++family)
        edits.push_back(
            {"isoline step " + std::to_string(family),
             [family](Sheet& s) -> NumberEdit& { return s.isolines.lines[family].step; }});

    for (const Edit& e : edits) {
        for (const std::string& text : BadTexts()) {
            const std::string what = Describe(e.what, text);
            document.NewDocument();
            const std::vector<std::uint8_t> before = WriteDocumentStream(document);
            Sheet sheet(document, nullptr);
            e.edit(sheet).text = text;
            if (const std::optional<Sheet::Refusal> refusal = sheet.Apply()) {
                // A number may break another rule of the page (a maximum below the
                // minimum), which says so.
                const std::string& message = refusal->field.message;
                if (!ParseNumber(text))
                    EXPECT_EQ(message, "Enter a number.") << what;
                else
                    EXPECT_FALSE(message.empty()) << what;
                EXPECT_EQ(WriteDocumentStream(document), before) << what;
            }
            EXPECT_TRUE(SettingsFinite()) << what;
        }
    }
}

} // namespace
