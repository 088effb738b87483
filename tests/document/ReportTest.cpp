#include "document/Report.h"

#include "DocumentFixture.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string equalsLine(81, '=');
const std::string hyphenLine(81, '-');

class ReportTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        document->SetTitle("Chart1");
    }

    // A point on the active layer at humidity ratio x and enthalpy h with a flux of 1 kg/s.
    CAirPoint* AddPoint(const std::string& name, double x, double h) {
        CAirPoint* point = document->AddPoint(x, h, name, {});
        EXPECT_NE(point, nullptr) << name;
        return point;
    }

    // A process of the type from start to end on the active layer, attached as the chart
    // view attaches it (the end takes the start's flux).
    CAirProcess* AddProcess(ProcessType type, CAirPoint* start, CAirPoint* end) {
        auto process = std::make_unique<CAirProcess>(type);
        CAirProcess* added = process.get();
        process->SetStartPoint(start);
        process->AttachEndPoint(end);
        document->GetActiveLayer()->AddObject(std::move(process));
        return added;
    }

    // A heating of the given power (kW) at 1 kg/s: the end lies that many kJ/kg above.
    void AddPowerProcess(const std::string& startName, const std::string& endName, double power) {
        CAirPoint* start = AddPoint(startName, 0.008, 40.0);
        CAirPoint* end = AddPoint(endName, 0.008, 40.0 + power);
        AddProcess(power >= 0 ? ProcessType::Heating : ProcessType::Cooling, start, end);
    }

    std::vector<std::string> Report() { return TakeReport(*document); }
};

TEST_F(ReportTest, EmptyFirstLayerGivesTenLines) {
    const std::vector<std::string> expected = {
        equalsLine,
        "Chart file name: Chart1",
        "Atmospheric pressure = 1000 hPa",
        equalsLine,
        "",
        "Layer name: Layer1",
        "",
        "        Total heat demand = 0.0 kW",
        "        Total cool demand = 0.0 kW",
        hyphenLine,
    };
    EXPECT_EQ(Report(), expected);
    EXPECT_TRUE(document->reportLines.empty());
}

TEST_F(ReportTest, PressureLineRoundsToWholeHectopascals) {
    document->settings.pointSettings.pressure = 101325.0;
    document->UpdateChartObjects();
    EXPECT_EQ(Report()[2], "Atmospheric pressure = 1013 hPa");
}

TEST_F(ReportTest, PointsComeBeforeProcessesAndBlocksFollowTheUnitsToggle) {
    CAirPoint* start = AddPoint("S", 0.01, 45.6);
    CAirPoint* end = AddPoint("E", 0.01, 55.6);
    AddProcess(ProcessType::Heating, start, end);
    AddPoint("Late", 0.005, 30.0); // after the process in the layer's list

    std::vector<std::string> report = Report();
    // Header 4, layer 2, three point blocks of 17, one process block of 9, totals 4.
    ASSERT_EQ(report.size(), 4u + 2u + 3u * 17u + 9u + 4u);
    EXPECT_EQ(report[7], "        Point name: S");
    EXPECT_EQ(report[7 + 17], "        Point name: E");
    EXPECT_EQ(report[7 + 34], "        Point name: Late");
    EXPECT_EQ(report[6 + 51 + 1], "        Process name: S->E");
    EXPECT_EQ(report[6 + 51 + 2], "                Type of process: Heating");
    EXPECT_EQ(report[6 + 51 + 3], "                Power demand = 10.0 kW");
    EXPECT_EQ(report[8], "                Dry bulb temperature = 20.1 st.C");
    EXPECT_EQ(report[19], "                Dry air mass flux = 3600.0 kg/h");
    EXPECT_EQ(report[22], "                Air state: Not saturated");

    document->perSecondUnits = true;
    report = Report();
    EXPECT_EQ(report[19], "                Dry air mass flux = 1.0000 kg/s");
}

TEST_F(ReportTest, TotalsSumPerLayerAndStartAgainOnTheNext) {
    AddPowerProcess("A", "B", 5.0);
    AddPowerProcess("C", "D", -3.0);
    AddPowerProcess("F", "G", 0.0); // no power: 0 to the cool total
    ASSERT_NE(document->AddLayer("Layer2", RGB(255, 0, 0), true), nullptr);
    document->SetActiveLayer("Layer2");
    AddPowerProcess("H", "K", 2.0);

    const std::vector<std::string> report = Report();
    std::vector<std::string> totals;
    for (const std::string& line : report)
        if (line.find("Total") != std::string::npos)
            totals.push_back(line);
    const std::vector<std::string> expected = {
        "        Total heat demand = 5.0 kW", "        Total cool demand = 3.0 kW",
        "        Total heat demand = 2.0 kW", "        Total cool demand = 0.0 kW"};
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(document->heatTotal, 0.0);
    EXPECT_EQ(document->coolTotal, 0.0);
    EXPECT_EQ(report.back(), hyphenLine);
}

TEST_F(ReportTest, MixingAddsNothingToTheTotals) {
    CAirPoint* first = AddPoint("S", 0.012, 60.87);
    CAirPoint* second = AddPoint("S2", 0.005, CAir::Enthalpy(0.005, 10.0));
    CAirPoint* mixture = AddPoint("M", 0.0092, 45.59);
    auto mixing = std::make_unique<CAirProcess>(ProcessType::Mixing);
    mixing->SetParameter1(0.6);
    mixing->SetStartPoint(first);
    mixing->SetSecondPoint(second);
    mixing->AttachEndPoint(mixture);
    document->GetActiveLayer()->AddObject(std::move(mixing));

    const std::vector<std::string> report = Report();
    const std::size_t block = 6 + 3 * 17;
    EXPECT_EQ(report[block + 1], "        Process name: S->M<-S2");
    EXPECT_EQ(report[block + 3], "                Power demand = 0.0 kW");
    EXPECT_EQ(report[block + 9 + 1], "        Total heat demand = 0.0 kW");
    EXPECT_EQ(report[block + 9 + 2], "        Total cool demand = 0.0 kW");
}

TEST_F(ReportTest, HiddenLayersAreReportedSystemLayersNever) {
    ASSERT_NE(document->AddLayer("Hidden", RGB(0, 128, 0), false), nullptr);
    const std::vector<std::string> report = Report();
    std::vector<std::string> layerLines;
    for (const std::string& line : report)
        if (line.rfind("Layer name: ", 0) == 0)
            layerLines.push_back(line);
    EXPECT_EQ(layerLines, (std::vector<std::string>{"Layer name: Layer1", "Layer name: Hidden"}));
    EXPECT_EQ(report.size(), 4u + 2u * 6u);
}

TEST_F(ReportTest, LabelsFollowTheLanguageAndNumbersItsSeparator) {
    AddPowerProcess("A", "B", 1.5);
    const ScopedLanguage polish(Language::Polish, ',');
    const std::vector<std::string> report = Report();
    EXPECT_EQ(report[1], "Nazwa pliku wykresu: Chart1");
    EXPECT_EQ(report[2], "Ciśnienie atmosferyczne = 1000 hPa");
    EXPECT_EQ(report[report.size() - 3], "        Całkowite zapotrzebowanie ciepła = 1,5 kW");
}

// The lines handed on one by one are those of the whole report, points before processes
// however the layer orders them, and nothing is left in the document's buffers.
TEST_F(ReportTest, WrittenLineByLineItIsTheWholeReport) {
    CAirPoint* first = AddPoint("A", 0.008, 40.0);
    CAirPoint* second = AddPoint("B", 0.008, 50.0);
    AddProcess(ProcessType::Heating, first, second);
    CAirPoint* third = AddPoint("C", 0.008, 60.0);
    AddProcess(ProcessType::Heating, second, third);
    AddPowerProcess("D", "E", -5.0);

    std::vector<std::string> written;
    WriteReport(*document, [&written](const std::string& line) { written.push_back(line); });
    EXPECT_EQ(written, Report());

    std::size_t lastPoint = 0;
    std::size_t firstProcess = written.size();
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i].find("Point name:") != std::string::npos)
            lastPoint = i;
        if (written[i].find("Process name") != std::string::npos)
            firstProcess = std::min(firstProcess, i);
    }
    EXPECT_LT(lastPoint, firstProcess);
    EXPECT_NE(std::find(written.begin(), written.end(), "        Total heat demand = 20.0 kW"),
              written.end());

    // As text: the same lines, each ended by the line end given, blocks and single lines alike.
    std::string text;
    WriteReportText(*document, "\r\n", [&text](std::string_view piece) { text += piece; });
    std::string expected;
    for (const std::string& line : written)
        expected += line + "\r\n";
    EXPECT_EQ(text, expected);
}

// The points' blocks of a large layer are made on several threads, a window of a few
// thousand at a time: they come out in the layer's order, each as the point alone makes it.
TEST_F(ReportTest, BlocksOfManyPointsKeepTheLayersOrder) {
    std::vector<CAirPoint*> points;
    for (int i = 0; i < 9000; ++i)
        points.push_back(AddPoint("P" + std::to_string(i), 0.0005 * (i % 60), -10.0 + 0.013 * i));
    const std::vector<std::string> lines = Report();
    std::vector<std::string> expected;
    for (CAirPoint* point : points) {
        const std::vector<std::string> block = point->ReportBlock();
        expected.insert(expected.end(), block.begin(), block.end());
    }
    // After the four header lines, the empty line and the layer's name.
    ASSERT_GE(lines.size(), 6 + expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), lines.begin() + 6));
}

} // namespace
