#include "ui/logic/OptionsSheetModel.h"

#include "RecordingHistory.h"
#include "chart/Isotherms.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sheet = COptionsSheetModel;

// A new English document with a point, unmodified, with a recording view.
class OptionsSheetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
        services.SetWindowColor(RGB(240, 240, 240));
        document.NewDocument();
        point = document.AddPoint(0.01, 45.6, "P1", {});
        document.SetModifiedFlag(false);
        document.AddView(&view);
    }

    FakeUiServices services; // before the document, which asks for the window colour
    CPsycharDoc document;
    CAirPoint* point = nullptr;
    RecordingView view;
    RecordingHistory history;
};

TEST_F(OptionsSheetModelTest, OkWithoutChangesRefitsTheChartAndChangesNothing) {
    Sheet sheet(document, &history);
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_FALSE(sheet.IsAnyPageModified());
    EXPECT_FALSE(sheet.Apply());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_CHART_REFIT});
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
    EXPECT_FALSE(sheet.IsChanged());

    // Nothing changed since: a second apply says nothing.
    view.Clear();
    EXPECT_FALSE(sheet.Apply());
    EXPECT_TRUE(view.GetHints().empty());
}

TEST_F(OptionsSheetModelTest, AnAppliedChangeReachesTheChartAndThePointsAsOneStep) {
    Sheet sheet(document, &history);
    sheet.isolines.lines[CIsolinesPageModel::Isotherms].step.text = "5";
    sheet.humidityRatioAxis.numbers[CAxisPageModel::Maximum].text = "0.05";
    sheet.MarkModified(Sheet::Isolines);
    EXPECT_TRUE(sheet.IsModified(Sheet::Isolines));
    EXPECT_TRUE(sheet.IsAnyPageModified());
    const int pointXBefore = point->GetPagePosition().x;

    sheet.cursor.isolines[3] = true;
    sheet.cursor.color = RGB(0, 128, 0);
    EXPECT_FALSE(sheet.Apply());
    EXPECT_EQ(document.GetDiagramPoint()->GetIsolines().Word(),
              0xA7 | IsolineSet{Isoline::DewPoint}.Word());
    // Drawn not-XOR on the window colour (240, 240, 240), the pen shows the cursor colour.
    EXPECT_EQ(document.GetDiagramPoint()->GetPen(0).color, RGB(15, 143, 15));
    EXPECT_EQ(document.settings.isothermSettings.step, 5.0);
    EXPECT_EQ(document.settings.horzAxisSettings.maximum, 0.05);
    // The narrower axis spreads the same x over more paper.
    EXPECT_GT(point->GetPagePosition().x, pointXBefore);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_CHART_REFIT});
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Chart options", "end"}));
    EXPECT_FALSE(sheet.IsAnyPageModified());
}

TEST_F(OptionsSheetModelTest, ARefusedValueNamesItsPageAndFieldAndChangesNothing) {
    Sheet sheet(document, &history);
    sheet.isolines.lines[CIsolinesPageModel::Isotherms].step.text = "5";
    sheet.diagram.margins[CChartPageModel::Left].text = "4.5";
    std::optional<Sheet::Refusal> refusal = sheet.Apply();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->page, Sheet::Diagram);
    EXPECT_EQ(refusal->field.field, CChartPageModel::Left);
    EXPECT_EQ(refusal->field.message, "Enter a number between 0 and 4.");
    EXPECT_EQ(sheet.LeavePage(Sheet::Diagram)->field, CChartPageModel::Left);
    EXPECT_FALSE(sheet.LeavePage(Sheet::Isolines));
    EXPECT_EQ(document.settings.isothermSettings.step, 2.0);
    EXPECT_TRUE(view.GetHints().empty());
    EXPECT_TRUE(history.calls.empty());
    EXPECT_TRUE(sheet.IsChanged());
}

TEST_F(OptionsSheetModelTest, AxesThatLeaveNoDrawableChartAreRefusedAsTheReaderRefusesThem) {
    // Every value within its page's ranges, but the chart area's corners far beyond the
    // enthalpies a chart can hold.
    Sheet sheet(document, &history);
    auto& enthalpy = sheet.enthalpyAxis.numbers;
    enthalpy[CAxisPageModel::Maximum].text = "-49.9";
    enthalpy[CAxisPageModel::MainUnit].text = "0.1";
    enthalpy[CAxisPageModel::SubUnit].text = "0.1";
    enthalpy[CAxisPageModel::Angle].text = "45";
    EXPECT_FALSE(sheet.LeavePage(Sheet::EnthalpyAxis));
    const std::optional<Sheet::Refusal> refusal = sheet.Apply();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->page, Sheet::HumidityRatioAxis);
    EXPECT_EQ(refusal->field.field, CAxisPageModel::Angle);
    EXPECT_EQ(refusal->field.message, LoadString(IDS_CHART_OUT_OF_LIMITS));
    EXPECT_EQ(document.settings.vertAxisSettings.maximum, 110.0);
}

TEST_F(OptionsSheetModelTest, DefaultWritesThePageIntoTheDocumentAndCancelKeepsIt) {
    document.settings.pointSettings.isolineFlags = 0x01;
    document.settings.pointSettings.color = RGB(0, 0, 255);
    Sheet sheet(document, &history);
    sheet.RestoreDefaults(Sheet::Cursor);
    EXPECT_EQ(document.settings.pointSettings.isolineFlags, 0xA7);
    EXPECT_EQ(document.settings.pointSettings.color, RGB(255, 0, 0));
    EXPECT_TRUE(sheet.cursor.isolines[7]);
    EXPECT_EQ(sheet.cursor.color, RGB(255, 0, 0));
    EXPECT_TRUE(sheet.IsModified(Sheet::Cursor));
    // Not yet in the chart.
    EXPECT_TRUE(view.GetHints().empty());

    sheet.Cancel();
    EXPECT_EQ(document.settings.pointSettings.isolineFlags, 0xA7);
    // The cursor isolines follow.
    EXPECT_EQ(document.GetDiagramPoint()->GetIsolines().Word(), 0xA7);
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Chart options", "end"}));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(OptionsSheetModelTest, CancelWithoutDefaultOnlyRedrawsAndDefaultThenApplyIsOneStep) {
    {
        Sheet sheet(document, &history);
        sheet.isolines.lines[CIsolinesPageModel::Isotherms].step.text = "5";
        sheet.Cancel();
        EXPECT_EQ(document.settings.isothermSettings.step, 2.0);
        EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_REBUILD});
        EXPECT_TRUE(history.calls.empty());
        EXPECT_FALSE(document.IsModified());
    }
    view.Clear();
    Sheet sheet(document, &history);
    sheet.diagram.margins[CChartPageModel::Top].text = "3";
    sheet.RestoreDefaults(Sheet::Diagram);
    EXPECT_EQ(sheet.diagram.margins[CChartPageModel::Top].text, "1.5");
    EXPECT_EQ(document.settings.page.backgroundColor, RGB(240, 240, 240));
    EXPECT_FALSE(sheet.Apply());
    EXPECT_EQ(history.calls, (std::vector<std::string>{"begin Chart options", "end"}));
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_CHART_REFIT});
    // A later Default begins a step of its own.
    sheet.RestoreDefaults(Sheet::Grid);
    sheet.Cancel();
    EXPECT_EQ(history.calls.size(), 4u);
}

TEST_F(OptionsSheetModelTest, ShowingTheGridOrIsolinesPageCountsAsAChange) {
    Sheet sheet(document, &history);
    EXPECT_FALSE(sheet.Apply());
    EXPECT_FALSE(sheet.IsChanged());
    sheet.OnPageShown(Sheet::HumidityRatioAxis);
    EXPECT_FALSE(sheet.IsChanged());
    sheet.OnPageShown(Sheet::Grid);
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_TRUE(sheet.IsModified(Sheet::Grid));
    view.Clear();
    EXPECT_FALSE(sheet.Apply());
    EXPECT_EQ(view.GetHints(), std::vector<int>{HINT_CHART_REFIT});
    // Only the first showing.
    sheet.OnPageShown(Sheet::Grid);
    EXPECT_FALSE(sheet.IsChanged());
}

} // namespace

TEST_F(OptionsSheetModelTest, AChartPresetFillsThePagesAndAppliesAsOneStep) {
    Sheet sheet(document, &history);
    sheet.isolines.lines[CIsolinesPageModel::Isotherms].color = RGB(255, 0, 0); // kept
    sheet.ApplyPreset(ChartPreset::AirConditioning);
    for (const int page :
         {Sheet::Diagram, Sheet::HumidityRatioAxis, Sheet::EnthalpyAxis, Sheet::Isolines})
        EXPECT_TRUE(sheet.IsModified(page)) << page;
    EXPECT_FALSE(sheet.IsModified(Sheet::Cursor));
    EXPECT_FALSE(document.IsModified()); // nothing reaches the chart before the apply
    ASSERT_FALSE(sheet.Apply());

    ChartSettings expected(RGB(240, 240, 240));
    ApplyChartPreset(expected, ChartPreset::AirConditioning);
    EXPECT_EQ(document.settings.horzAxisSettings.maximum, expected.horzAxisSettings.maximum);
    EXPECT_EQ(document.settings.horzAxisSettings.angle, expected.horzAxisSettings.angle);
    EXPECT_EQ(document.settings.vertAxisSettings.minimum, expected.vertAxisSettings.minimum);
    EXPECT_EQ(document.settings.isothermSettings.step, expected.isothermSettings.step);
    EXPECT_EQ(document.settings.area.stampSize, expected.area.stampSize);
    EXPECT_EQ(document.settings.isothermSettings.color, RGB(255, 0, 0));
    EXPECT_EQ(history.calls.size(), 2u); // one begin, one end
}

TEST_F(OptionsSheetModelTest, LabelThinningRedrawsTheChartWithoutAnEditOfTheFile) {
    Sheet sheet(document, &history);
    ASSERT_TRUE(sheet.isolines.thinLabels);
    sheet.isolines.thinLabels = false;
    sheet.MarkModified(Sheet::Isolines);
    ASSERT_FALSE(sheet.Apply());
    EXPECT_EQ(document.settings.area.thinLabels, 0);
    EXPECT_TRUE(document.GetIsotherms()->GetShownFogLabels().empty()); // every label drawn
    EXPECT_GE(view.CountOf(HINT_REBUILD), 1u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(history.calls.empty());
}
