#include "ProcessCalculationFixture.h"

#include "document/Report.h"
#include "document/RoomLoads.h"
#include "document/RoomProcess.h"
#include "document/RoomProcessEdit.h"

#include <algorithm>

namespace {

// Room 24 °C and 50 %, supply 16 °C, at 100000 Pa; the loads of the test.
RoomInputs Room(double heatGains, double wetGains) {
    RoomInputs inputs;
    inputs.roomHumidity = 50.0;
    inputs.roomTemperature = 24.0;
    inputs.heatGains = heatGains;
    inputs.wetGains = wetGains;
    inputs.inletTemperature = 16.0;
    return inputs;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An outdoor point O heated to the supply point I, and a room process from I to the room
// point R, made with the computed supply state and flux unrounded, so that it meets its
// loads exactly.
class RoomLoadsTest : public ProcessCalculationTest {
protected:
    void MakeRoom(const RoomInputs& inputs) {
        outdoor = AddPoint("O", 0.006, 10.0);
        supply = AddPoint("I", 0.006, 14.0);
        heating = Connect(ProcessType::Heating, outdoor, supply, 4.0, 4.0);
        CRoomProcess room(100000.0);
        room.SetName("R");
        room.SetInputs(inputs);
        ASSERT_TRUE(room.IsValid());
        RoomProcessRequest request = room.GetRequest();
        request.inletState = room.GetInletState();
        request.inletFlux = room.GetDryAirFlux();
        const CompletedProcess completed = CompleteRoomProcess(document, *supply, request, {});
        ASSERT_EQ(completed.error, CompletionError::None);
        process = completed.process;
        roomPoint = completed.endPoint;
        roomState = StateOf(*roomPoint);
    }

    // The user drags the point to (x, h) and lets go.
    void Move(CAirPoint& point, ChartState to) {
        point.SetValuePosition(to.x, to.h);
        point.UpdateLinked();
        EXPECT_TRUE(ChainFluxesConsistent(document));
    }

    const std::string& Notes() {
        process->BuildTexts(false);
        return process->GetNotesText();
    }

    CAirPoint* outdoor = nullptr;
    CAirPoint* supply = nullptr;
    CAirProcess* heating = nullptr;
    CAirProcess* process = nullptr;
    CAirPoint* roomPoint = nullptr;
    ChartState roomState;
};

TEST_F(RoomLoadsTest, RoomProcessIsListedWithItsLoads) {
    MakeRoom(Room(5000.0, 1000.0));
    ASSERT_TRUE(process->IsRoomProcess());
    EXPECT_TRUE(process->MeetsItsRoomLoads());
    EXPECT_NEAR(process->GetPower(), 5.6944, 0.001); // Q + r0 W
    for (const auto& [language, type] :
         {std::pair{Language::English, "Room process"},
          std::pair{Language::Polish, "Przemiana w pomieszczeniu"}}) {
        const ScopedLanguage scoped(language);
        process->BuildTexts(false);
        EXPECT_EQ(process->GetTypeText(), type);
        EXPECT_EQ(process->GetNotesText(), "5.0 + 0.7 kW");
    }
    // The classic object it also is keeps the name of a polytropic process.
    EXPECT_EQ(process->GetName(), CAirProcess::TypeName(ProcessType::Polytropic, 0));
}

TEST_F(RoomLoadsTest, SupplyMovedAlongTheRoomLineTakesTheFluxOfTheLoads) {
    const RoomInputs inputs = Room(5000.0, 1000.0);
    MakeRoom(inputs);
    // The room line's direction dh/dx = (Q + r0 W) / W, in kJ/kg.
    const double direction = (5000.0 + 2500.0 * 1000.0 / 3600.0) / (1000.0 / 3600.0);
    const ChartState onLine{roomState.x - 0.0006, roomState.h - direction * 0.0006};
    Move(*supply, onLine);

    const double flux =
        (RoomSensibleLoad(inputs) + RoomLatentLoad(inputs)) / (roomState.h - onLine.h);
    EXPECT_DOUBLE_EQ(supply->dryAirFlux, flux);
    EXPECT_DOUBLE_EQ(outdoor->dryAirFlux, flux); // taken upstream as a flux set by the user
    EXPECT_EQ(StateOf(*roomPoint).x, roomState.x);
    EXPECT_EQ(StateOf(*roomPoint).h, roomState.h);
    EXPECT_TRUE(process->MeetsItsRoomLoads());
}

TEST_F(RoomLoadsTest, UpstreamMoveReSolvesTheFluxWhereTheLoadsAllowIt) {
    // A room without moisture gains has a vertical line: a heating upstream that leaves the
    // supply warmer at its humidity ratio still meets the loads, with more air.
    MakeRoom(Room(3000.0, 0.0));
    const double before = supply->dryAirFlux;
    // The outdoor air warmer than the supply: the heating keeps 1 K above it.
    Move(*outdoor, {outdoor->air.x, outdoor->air.EnthalpyAt(outdoor->air.x, 17.0)});
    ASSERT_NEAR(supply->air.t, 18.0, 1e-6);
    EXPECT_EQ(StateOf(*roomPoint).h, roomState.h);
    EXPECT_DOUBLE_EQ(supply->dryAirFlux, 3.0 / (roomState.h - supply->air.h));
    EXPECT_GT(supply->dryAirFlux, before);
    EXPECT_DOUBLE_EQ(outdoor->dryAirFlux, supply->dryAirFlux);
    EXPECT_TRUE(process->MeetsItsRoomLoads());
    EXPECT_EQ(Notes(), "3.0 + 0.0 kW");
}

TEST_F(RoomLoadsTest, UpstreamMoveOffTheLineKeepsTheRoomAndSaysTheLoadsAreNotMet) {
    MakeRoom(Room(5000.0, 1000.0));
    const double flux = supply->dryAirFlux;
    // Heating the supply further takes it off the room line: no flux meets both loads.
    Move(*outdoor, {outdoor->air.x, outdoor->air.EnthalpyAt(outdoor->air.x, 19.0)});
    EXPECT_EQ(StateOf(*roomPoint).x, roomState.x);
    EXPECT_EQ(StateOf(*roomPoint).h, roomState.h);
    EXPECT_EQ(supply->dryAirFlux, flux);
    EXPECT_FALSE(process->MeetsItsRoomLoads());
    EXPECT_EQ(Notes(), "5.0 + 0.7 kW, loads not met");
    const ScopedLanguage polish(Language::Polish);
    EXPECT_EQ(Notes(), "5.0 + 0.7 kW, niepokryte");
}

TEST_F(RoomLoadsTest, ReportKeepsTheRoomsLoadsOutOfThePlantsDemand) {
    MakeRoom(Room(5000.0, 1000.0));
    // A classic polytropic process, made without the room dialog, is plant demand as before.
    CAirPoint* a = AddPoint("A", 0.008, 20.0);
    CAirPoint* b = AddPoint("B", 0.008, 25.0);
    CAirProcess* polytropic = Connect(ProcessType::Polytropic, a, b);
    const double heat = heating->GetPower() + polytropic->GetPower();
    ASSERT_GT(heat, 0.0);
    struct Case {
        Language language;
        std::vector<std::string> lines;
    };
    const std::string plant = FormatNumber("%.1f kW", heat);
    const Case cases[] = {
        {Language::English,
         {"        Total heat demand = " + plant, "        Total cool demand = 0.0 kW",
          "        Room sensible load = 5.0 kW", "        Room latent load = 0.7 kW"}},
        {Language::Polish,
         {"        Całkowite zapotrzebowanie ciepła = " + plant,
          "        Całkowite zapotrzebowanie chłodu = 0.0 kW",
          "        Obciążenie jawne pomieszczeń = 5.0 kW",
          "        Obciążenie utajone pomieszczeń = 0.7 kW"}},
    };
    for (const Case& c : cases) {
        const ScopedLanguage scoped(c.language);
        const std::vector<std::string> report = TakeReport(document);
        const auto total = std::find(report.begin(), report.end(), c.lines[0]);
        ASSERT_NE(total, report.end()) << c.lines[0];
        ASSERT_GE(report.end() - total, 4);
        EXPECT_EQ(std::vector<std::string>(total, total + 4), c.lines);
    }
}

TEST_F(RoomLoadsTest, ReportOfALayerWithoutRoomsHasNoRoomLines) {
    CAirPoint* a = AddPoint("A", 0.008, 20.0);
    Connect(ProcessType::Polytropic, a, AddPoint("B", 0.008, 25.0));
    const std::vector<std::string> report = TakeReport(document);
    EXPECT_FALSE(HasLine(report, "        Room sensible load = 0.0 kW"));
    EXPECT_EQ(report[report.size() - 2].rfind("        Total cool demand", 0), 0u);
}

TEST_F(RoomLoadsTest, EditingSolvesTheRoomAgainWithTheNewValues) {
    MakeRoom(Room(5000.0, 1000.0));
    CRoomProcess room(100000.0);
    room.SetName("Office");
    RoomInputs changed = Room(3000.0, 500.0);
    changed.roomTemperature = 22.0;
    room.SetInputs(changed);
    ASSERT_TRUE(room.IsValid());
    RoomProcessRequest request = room.GetRequest();
    request.inletState = room.GetInletState();
    request.inletFlux = room.GetDryAirFlux();

    ASSERT_EQ(EditRoomProcess(document, *process, request), CompletionError::None);
    EXPECT_EQ(roomPoint->GetName(), "Office");
    EXPECT_EQ(*process->GetRoomInputs(), changed);
    EXPECT_EQ(StateOf(*roomPoint).x, room.GetRoomState().x);
    EXPECT_EQ(StateOf(*roomPoint).h, room.GetRoomState().h);
    EXPECT_EQ(StateOf(*supply).x, room.GetInletState().x);
    EXPECT_EQ(supply->dryAirFlux, room.GetDryAirFlux());
    EXPECT_EQ(roomPoint->dryAirFlux, room.GetDryAirFlux());
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_TRUE(process->MeetsItsRoomLoads());
    EXPECT_NEAR(process->GetParameter2(), 22.0 - 16.0, 1e-9);

    // A name another point of the layer has changes nothing.
    request.roomPointName = "O";
    request.inputs = Room(1000.0, 0.0);
    EXPECT_EQ(EditRoomProcess(document, *process, request), CompletionError::NameTaken);
    EXPECT_EQ(*process->GetRoomInputs(), changed);
    EXPECT_EQ(roomPoint->GetName(), "Office");
}

TEST_F(RoomLoadsTest, EditingRefusesASupplyTheChainDoesNotKeep) {
    // A room process joined by hand to the end of a cooling, which holds its end on the
    // cooler's by-pass line: the supply state of the dialog lies off it.
    CAirPoint* warm = AddPoint("W", 0.012, 30.0);
    CAirPoint* cooled = AddPoint("K", 0.0095, 14.0);
    Connect(ProcessType::Cooling, warm, cooled, 0.1, 12.0);
    CAirPoint* room = AddPoint("R", 0.0105, 24.0);
    CAirProcess* joined = Connect(ProcessType::Polytropic, cooled, room);
    const RoomInputs inputs = Room(5000.0, 1000.0);
    joined->SetRoomInputs(&inputs);
    const ChartState warmBefore = StateOf(*warm);
    const ChartState cooledBefore = StateOf(*cooled);
    const double flux = cooled->dryAirFlux;

    CRoomProcess dialog(100000.0);
    dialog.SetName("R");
    dialog.SetInputs(inputs);
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(EditRoomProcess(document, *joined, dialog.GetRequest()),
              CompletionError::SupplyStateNotKept);
    EXPECT_EQ(StateOf(*warm).h, warmBefore.h);
    EXPECT_EQ(StateOf(*cooled).x, cooledBefore.x);
    EXPECT_EQ(StateOf(*cooled).h, cooledBefore.h);
    EXPECT_EQ(cooled->dryAirFlux, flux);
    EXPECT_EQ(StateOf(*room).x, 0.0105);
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST(RoomLoadBalanceTest, FluxMeetsBothLoadsOnlyOnTheRoomLine) {
    const RoomInputs inputs = Room(5000.0, 1000.0);
    const ChartState roomState{0.009422, 48.14};
    const double direction = (5000.0 + 2500.0 * 1000.0 / 3600.0) / (1000.0 / 3600.0);
    const ChartState onLine{0.008966, roomState.h - direction * (roomState.x - 0.008966)};
    const std::optional<double> flux = FluxMeetingRoomLoads(inputs, onLine, roomState);
    ASSERT_TRUE(flux);
    EXPECT_NEAR(*flux, 0.6092, 0.0005);
    EXPECT_TRUE(MeetsRoomLoads(inputs, onLine, roomState, *flux));
    EXPECT_FALSE(MeetsRoomLoads(inputs, onLine, roomState, *flux * 1.02));
    // The dialog's supply humidity ratio rounded to four decimals lacks 7 % of the moisture.
    EXPECT_FALSE(FluxMeetingRoomLoads(inputs, {0.0090, onLine.h}, roomState));
    // A supply warmer than the room cannot take heat gains away.
    EXPECT_FALSE(FluxMeetingRoomLoads(inputs, {roomState.x, roomState.h + 5.0}, roomState));
    EXPECT_DOUBLE_EQ(RoomSensibleLoad(inputs), 5.0);
    EXPECT_NEAR(RoomLatentLoad(inputs), 0.69444, 1e-5);
}

} // namespace
