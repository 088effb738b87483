#include "ui/logic/OptionsSheetModel.h"

#include "ui/logic/OptionNumbers.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using A = CAxisPageModel;
using Sheet = COptionsSheetModel;

// One value at the edge of what a page accepts: the edit made on the sheet of a new
// document of the style, and the setting it lands in with the value expected there.
struct Boundary {
    const char* what;
    int style;
    std::function<void(Sheet&)> edit;
    std::function<double(const ChartSettings&)> setting;
    double expected;
};

std::function<void(Sheet&)> Axis(CAxisPageModel Sheet::*page,
                                 std::initializer_list<std::pair<int, const char*>> texts) {
    std::vector<std::pair<int, std::string>> kept(texts.begin(), texts.end());
    return [page, kept](Sheet& sheet) {
        for (const auto& [field, text] : kept)
            (sheet.*page).numbers[field].text = text;
    };
}

double Horz(const ChartSettings& s, double AxisSettings::*field) {
    return s.horzAxisSettings.*field;
}
double Vert(const ChartSettings& s, double AxisSettings::*field) {
    return s.vertAxisSettings.*field;
}

// Every value a page accepts at the ends of its ranges is applied, saved and opened again
// as it was applied: the pages accept nothing the file reader refuses.
TEST(OptionsBoundariesTest, EveryValueAtTheEdgeOfAPageIsSavedAndOpenedAgain) {
    SetLanguage(Language::English);
    SetDecimalSeparator('.');
    FakeUiServices services;
    const auto hr = &Sheet::humidityRatioAxis;
    const auto en = &Sheet::enthalpyAxis;
    const auto margin = [](int which, const char* text) {
        return [which, text](Sheet& sheet) { sheet.diagram.margins[which].text = text; };
    };
    const auto step = [](int family, const char* text) {
        return [family, text](Sheet& sheet) { sheet.isolines.lines[family].step.text = text; };
    };
    using L = CIsolinesPageModel;
    const Boundary boundaries[] = {
        {"left margin 0", 0, margin(CChartPageModel::Left, "0"),
         [](const ChartSettings& s) { return double(s.area.marginLeft); }, 0},
        {"bottom margin 4 cm", 0, margin(CChartPageModel::Bottom, "4"),
         [](const ChartSettings& s) { return double(s.area.marginBottom); }, 400},
        {"stamp size 9", 0, [](Sheet& sheet) { sheet.diagram.stampSize = 9; },
         [](const ChartSettings& s) { return double(s.area.stampSize); }, 9},
        {"humidity ratio maximum 2", 0, Axis(hr, {{A::Maximum, "2"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::maximum); }, 2},
        {"humidity ratio span 0.0001", 0,
         Axis(hr, {{A::Angle, "0"},
                   {A::Minimum, "0.0899"},
                   {A::MainUnit, "0.0001"},
                   {A::SubUnit, "0.0001"},
                   {A::Crossing, "0.0899"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::minimum); }, 0.0899},
        {"humidity ratio span 0.0001 at the top", 0,
         Axis(hr, {{A::Angle, "0"},
                   {A::Minimum, "1.9999"},
                   {A::Maximum, "2"},
                   {A::MainUnit, "0.0001"},
                   {A::SubUnit, "0.0001"},
                   {A::Crossing, "2"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::maximum); }, 2},
        {"humidity ratio smallest units", 0,
         Axis(hr, {{A::MainUnit, "9e-06"}, {A::SubUnit, "9e-06"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::subUnit); }, 9e-06},
        {"humidity ratio main unit 2", 0, Axis(hr, {{A::MainUnit, "2"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::mainUnit); }, 2},
        {"humidity ratio angle -85", 0, Axis(hr, {{A::Angle, "-85"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::angle); }, -85},
        {"humidity ratio angle 0", 0, Axis(hr, {{A::Angle, "0"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::angle); }, 0},
        {"humidity ratio crossing 2", 0, Axis(hr, {{A::Crossing, "2"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::crossing); }, 2},
        {"USA humidity ratio angle 90", 1, Axis(hr, {{A::Angle, "90"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::angle); }, 90},
        {"USA humidity ratio angle 135", 1, Axis(hr, {{A::Angle, "135"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::angle); }, 135},
        {"USA humidity ratio angle 175", 1, Axis(hr, {{A::Angle, "175"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::angle); }, 175},
        {"USA humidity ratio smallest units", 1,
         Axis(hr, {{A::MainUnit, "9e-06"}, {A::SubUnit, "9e-06"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::mainUnit); }, 9e-06},
        {"enthalpy minimum -50 and maximum 800", 0,
         Axis(en, {{A::Maximum, "800"}, {A::MainUnit, "800"}, {A::SubUnit, "0.085"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::maximum); }, 800},
        {"enthalpy span 0.1 at the top", 0,
         Axis(en, {{A::Minimum, "799.9"},
                   {A::Maximum, "800"},
                   {A::MainUnit, "0.1"},
                   {A::SubUnit, "0.1"},
                   {A::Crossing, "800"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::minimum); }, 799.9},
        {"enthalpy smallest units", 0, Axis(en, {{A::MainUnit, "0.016"}, {A::SubUnit, "0.016"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::subUnit); }, 0.016},
        {"enthalpy angle 45", 0, Axis(en, {{A::Angle, "45"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::angle); }, 45},
        {"enthalpy angle 90", 0, Axis(en, {{A::Angle, "90"}}),
         [](const ChartSettings& s) { return Vert(s, &AxisSettings::angle); }, 90},
        {"USA enthalpy angle 0", 1, Axis(en, {{A::Angle, "0"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::angle); }, 0},
        {"USA enthalpy angle 45", 1, Axis(en, {{A::Angle, "45"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::angle); }, 45},
        {"USA enthalpy crossing 800", 1, Axis(en, {{A::Crossing, "800"}}),
         [](const ChartSettings& s) { return Horz(s, &AxisSettings::crossing); }, 800},
        {"isotherms every 1", 0, step(L::Isotherms, "1"),
         [](const ChartSettings& s) { return s.isothermSettings.step; }, 1},
        {"isotherms every 50", 0, step(L::Isotherms, "50"),
         [](const ChartSettings& s) { return s.isothermSettings.step; }, 50},
        {"isohumes every 10 %", 0, step(L::Isohumes, "10"),
         [](const ChartSettings& s) { return s.isohumeSettings.step; }, 0.1},
        {"isohumes every 100 %", 0, step(L::Isohumes, "100"),
         [](const ChartSettings& s) { return s.isohumeSettings.step; }, 1},
        {"isochores every 0.01", 0, step(L::Isochores, "0.01"),
         [](const ChartSettings& s) { return s.isochoreSettings.step; }, 0.01},
        {"isochores every 0.1", 0, step(L::Isochores, "0.1"),
         [](const ChartSettings& s) { return s.isochoreSettings.step; }, 0.1},
    };
    for (const Boundary& b : boundaries) {
        CPsycharDoc document;
        document.NewDocument();
        if (b.style == 1)
            document.ToggleChartStyle();
        Sheet sheet(document, nullptr);
        b.edit(sheet);
        for (int page = 0; page < Sheet::pageCount; ++page)
            EXPECT_FALSE(sheet.LeavePage(page)) << b.what << ": page " << page;
        const std::optional<Sheet::Refusal> refusal = sheet.Apply();
        ASSERT_FALSE(refusal) << b.what << ": " << refusal->field.message;
        EXPECT_EQ(b.setting(document.settings), b.expected) << b.what;

        const OpenedDocument opened = ReadDocumentBytes(WriteDocumentStream(document));
        ASSERT_TRUE(opened.document) << b.what << ": " << opened.error->message;
        EXPECT_TRUE(opened.repaired.empty()) << b.what;
        EXPECT_EQ(b.setting(opened.document->settings), b.expected) << b.what;
    }
}

// The style switch turns an EU humidity-ratio angle a into the USA angle 90 - a: the USA
// page takes the image of the whole EU range (-85 to 0 becomes 90 to 175), so a switched
// chart's options apply unchanged and switch back to the angle they had.
TEST(OptionsBoundariesTest, SwitchedHumidityRatioAngleIsAcceptedAsItIs) {
    SetLanguage(Language::English);
    SetDecimalSeparator('.');
    FakeUiServices services;
    CPsycharDoc document;
    document.NewDocument();
    document.settings.horzAxisSettings.angle = -60;
    document.ToggleChartStyle();
    ASSERT_EQ(document.settings.vertAxisSettings.angle, 150);
    {
        Sheet sheet(document, nullptr);
        const std::optional<Sheet::Refusal> refusal = sheet.Apply();
        EXPECT_FALSE(refusal) << refusal->field.message;
    }
    EXPECT_EQ(document.settings.vertAxisSettings.angle, 150);
    document.ToggleChartStyle();
    EXPECT_EQ(document.settings.horzAxisSettings.angle, -60);

    document.ToggleChartStyle();
    Sheet sheet(document, nullptr);
    sheet.humidityRatioAxis.numbers[A::Angle].text = "176";
    const std::optional<Sheet::Refusal> refusal = sheet.Apply();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field.field, A::Angle);
    EXPECT_EQ(refusal->field.message, RangeMessage({90, 175}));
    EXPECT_EQ(document.settings.vertAxisSettings.angle, 150);
}

} // namespace
