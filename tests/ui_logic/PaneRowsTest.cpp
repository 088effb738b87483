#include "ui/logic/PointsTreeRows.h"
#include "ui/logic/ProcessListRows.h"

#include "process/AirProcessFixture.h"

#include <array>
#include <optional>
#include <string>

namespace {

using PointsTreeRowsTest = AirProcessTest;
using ProcessListRowsTest = AirProcessTest;

TEST_F(PointsTreeRowsTest, TheSixteenParameterTextsFollowTheDocumentsUnits) {
    CAirPoint* point = document.AddPoint(0.01, 45.6, "P1", {});
    const std::array<std::string, parameterEntryCount> texts = ParameterEntryTexts(*point);
    const std::array<std::string, parameterEntryCount> expected = {
        "= 1000 hPa",    "= 20.1 st.C",   "= 67.3 %",     "= 0.0100 kg/kg",
        "= 45.6 kJ/kg",  "= 0.85 m3/kg",  "= 1.18 kg/m3", "= 13.8 st.C",
        "= 16.2 st.C",   "= 1583 Pa",     texts[10],      "= 0.0000 kg/kg",
        "= 3600.0 kg/h", "= 3636.0 kg/h", texts[14],      "Not saturated"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], expected[i]) << i;

    // Formatted anew: after the units changed the fluxes read per second.
    document.ToggleUnits();
    EXPECT_EQ(ParameterEntryTexts(*point)[12], "= 1.0000 kg/s");
}

TEST_F(ProcessListRowsTest, AProcessRowTakesTheDocumentsUnits) {
    layer->SetColor(RGB(0, 128, 0));
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0, 2.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0, 2.0);
    CAirPoint* p3 = AddPoint("P3", 0.012, 15.0, 2.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.0);
    CAirProcess* polytropic = AddProcess(ProcessType::Polytropic, p2, p3, -3000.0, -15.0);

    const std::optional<ProcessListRow> heatingRow = MakeProcessListRow(*heating);
    document.perSecondUnits = true;
    const std::optional<ProcessListRow> polytropicRow = MakeProcessListRow(*polytropic);

    ASSERT_TRUE(heatingRow && polytropicRow);
    const ProcessListRow::Texts heatingTexts{
        "P1->P2",    "Layer1",   "Heating", "20.5 kW", "6155.1 m3/h", "6365.0 m3/h",
        "10.0 st.C", "0.0 kg/h", "",        "20.5 kW", "0.0 kW",      "1.00"};
    EXPECT_EQ(heatingRow->texts, heatingTexts);
    EXPECT_EQ(heatingRow->image, 2);
    EXPECT_EQ(heatingRow->process, heating);
    EXPECT_EQ(polytropicRow->texts[0], "P2->P3");
    EXPECT_EQ(polytropicRow->texts[4], "1.7681 m3/s");
    EXPECT_EQ(polytropicRow->texts[7], polytropic->GetMoistureFluxText());
    EXPECT_EQ(polytropicRow->texts[8], "dI/dx = -3000.0 kJ/kg");
    EXPECT_EQ(polytropicRow->process, polytropic);
}

// A process without its points has no row, and neither has a point.
TEST_F(ProcessListRowsTest, OnlyAProcessWithItsPointsHasARow) {
    CAirProcess process(ProcessType::Heating);
    EXPECT_FALSE(MakeProcessListRow(process).has_value());
    CAirPoint* point = AddPoint("P1", 0.01, 20.0, 2.0);
    EXPECT_FALSE(MakeProcessListRow(*point).has_value());
}

} // namespace
