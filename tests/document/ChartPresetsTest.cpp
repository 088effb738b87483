#include "chart/ChartPresets.h"

#include "DocumentFixture.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "chart/IsolineLabels.h"
#include "chart/LabelBox.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "support/RecordingDC.h"
#include "thermo/Air.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using ChartPresetsTest = DocumentTest;

void ExpectAxis(const AxisSettings& axis, const AxisSettings& expected, const char* what) {
    EXPECT_EQ(axis.minimum, expected.minimum) << what;
    EXPECT_EQ(axis.maximum, expected.maximum) << what;
    EXPECT_EQ(axis.mainUnit, expected.mainUnit) << what;
    EXPECT_EQ(axis.subUnit, expected.subUnit) << what;
    EXPECT_EQ(axis.crossing, expected.crossing) << what;
    EXPECT_EQ(axis.angle, expected.angle) << what;
}

} // namespace

TEST_F(ChartPresetsTest, TheFullChartIsTheDefaultOfEitherStyle) {
    for (const int style : {0, 1}) {
        ChartSettings defaults(RGB(255, 255, 255));
        defaults.area.chartStyle = style;
        ApplyStyleDefaults(defaults);
        ChartSettings preset(RGB(255, 255, 255));
        preset.area.chartStyle = style;
        preset.isothermSettings.step = 5.0;
        preset.area.stampSize = 8;
        ApplyChartPreset(preset, ChartPreset::Full);
        ExpectAxis(preset.horzAxisSettings, defaults.horzAxisSettings, "horizontal");
        ExpectAxis(preset.vertAxisSettings, defaults.vertAxisSettings, "vertical");
        EXPECT_EQ(preset.isothermSettings.step, 2.0);
        EXPECT_EQ(preset.area.stampSize, 4);
    }
}

TEST_F(ChartPresetsTest, TheUsaStyleTakesThePresetAsTheStyleSwitchWould) {
    for (const ChartPreset preset : {ChartPreset::AirConditioning, ChartPreset::Winter}) {
        ChartSettings eu(RGB(255, 255, 255));
        ApplyChartPreset(eu, preset);
        SwitchChartStyle(eu);
        ChartSettings usa(RGB(255, 255, 255));
        usa.area.chartStyle = 1;
        ApplyChartPreset(usa, preset);
        ExpectAxis(usa.horzAxisSettings, eu.horzAxisSettings, "horizontal");
        ExpectAxis(usa.vertAxisSettings, eu.vertAxisSettings, "vertical");
    }
}

// Each preset's range fills the chart area: its corners lie at the ends of the range it
// is for, and its isoline labels keep apart in both styles.
TEST_F(ChartPresetsTest, EachPresetFillsThePageWithLabelsApart) {
    struct Case {
        ChartPreset preset;
        double xMax;             // kg/kg
        double coldest, warmest; // deg C at the corners of dry air, within 3 K
    };
    const Case cases[] = {
        {ChartPreset::Full, 0.09, -49.7, 109.3},
        {ChartPreset::AirConditioning, 0.03, -20.0, 54.7},
        {ChartPreset::Winter, 0.015, -30.0, 34.8},
    };
    for (const Case& c : cases) {
        for (const int style : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "preset " << static_cast<int>(c.preset) << " style " << style);
            ChartSettings settings = document->settings;
            if (settings.area.chartStyle != style)
                SwitchChartStyle(settings);
            ApplyChartPreset(settings, c.preset);
            document->ApplySettings(settings, HINT_CHART_REFIT);
            const CAxisCrdSys& map = *document->GetCoordSystem();
            EXPECT_NEAR(map.GetFirstMax(), c.xMax, 1e-12);
            // The two corners on the edge of dry air span the preset's temperatures.
            std::vector<double> dryEdge;
            for (int corner = 0; corner < 4; ++corner)
                if (std::abs(map.GetCornerFirst()[corner]) < 1e-9)
                    dryEdge.push_back(CAir::Temperature(0.0, map.GetCornerSecond()[corner]));
            ASSERT_EQ(dryEdge.size(), 2u);
            EXPECT_NEAR(std::min(dryEdge[0], dryEdge[1]), c.coldest, 3.0);
            EXPECT_NEAR(std::max(dryEdge[0], dryEdge[1]), c.warmest, 3.0);

            RecordingDC dc;
            document->GetChartLayer()->Draw(&dc, document->GetPageRect());
            const LabelBox area(document->GetChartArea()->GetRect());
            std::vector<LabelBox> boxes;
            std::vector<std::string> texts;
            for (const RecordingDC::Call* call : dc.CallsOf(RecordingDC::CallKind::TextOut)) {
                if (call->state.font.height != 35)
                    continue;
                LabelBox box = IsolineLabelBox(call->origin, call->text, 35,
                                               -call->state.font.escapement / 10.0);
                if (box.Intersects(area)) {
                    boxes.push_back(box);
                    texts.push_back(call->text);
                }
            }
            EXPECT_GT(boxes.size(), 20u);
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    EXPECT_FALSE(boxes[a].Intersects(boxes[b])) << texts[a] << " and " << texts[b];
        }
    }
}
