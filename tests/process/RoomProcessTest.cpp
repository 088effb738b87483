#include "ProcessCalculationFixture.h"

#include "document/Hints.h"
#include "document/RoomProcess.h"
#include "support/ScopedLanguage.h"

#include <limits>

// The room process at 100000 Pa: room 24 °C and 50 %, Q = 5000 W, W = 1000 g/h, inlet 16 °C.
class RoomProcessTest : public ProcessCalculationTest {
protected:
    static RoomInputs Example() {
        RoomInputs inputs;
        inputs.roomHumidity = 50.0;
        inputs.roomTemperature = 24.0;
        inputs.heatGains = 5000.0;
        inputs.wetGains = 1000.0;
        inputs.inletTemperature = 16.0;
        return inputs;
    }
    // Every output of the inlet is 0 and the process is not valid.
    static void ExpectNoInlet(const CRoomProcess& room) {
        EXPECT_FALSE(room.IsValid());
        EXPECT_EQ(room.GetInletState().x, 0.0);
        EXPECT_EQ(room.GetInletState().h, 0.0);
        EXPECT_EQ(room.GetInletHumidity(), 0.0);
        EXPECT_EQ(room.GetDryAirFlux(), 0.0);
        EXPECT_EQ(room.GetWetAirFlux(), 0.0);
        EXPECT_EQ(room.GetVolumeFlux(), 0.0);
        const RoomOutputTexts& texts = room.GetTexts();
        EXPECT_EQ(texts.inletHumidity, "0.0");
        EXPECT_EQ(texts.inletX, "0.0000");
        EXPECT_EQ(texts.dryAirFlux, "0.0000");
        EXPECT_EQ(texts.wetAirFlux, "0.0000");
        EXPECT_EQ(texts.volumeFlux, "0.0");
    }

    CRoomProcess room{100000.0};
};

TEST_F(RoomProcessTest, ExampleRoomGetsItsSupplyStateAndFluxes) {
    room.SetInputs(Example());
    ASSERT_TRUE(room.IsValid());
    EXPECT_NEAR(room.GetTotalHeatGains(), 5694.44, 0.01);
    EXPECT_NEAR(room.GetDirection(), 20500.0, 1e-6);
    EXPECT_NEAR(room.GetRoomState().x, 0.009422, 5e-7);
    EXPECT_NEAR(room.GetRoomState().h, 48.14, 0.005);
    EXPECT_NEAR(room.GetInletState().x, 0.008966, 5e-7);
    EXPECT_NEAR(room.GetInletState().h, 38.79, 0.005);

    const RoomOutputTexts& texts = room.GetTexts();
    EXPECT_EQ(texts.totalHeatGains, "5694.4");
    EXPECT_EQ(texts.direction, "       20500");
    EXPECT_EQ(texts.inletX, "0.0090");
    EXPECT_EQ(texts.inletHumidity, "78.2");
    EXPECT_EQ(texts.dryAirFlux, "0.6092");
    EXPECT_EQ(texts.wetAirFlux, "0.6147");
    EXPECT_EQ(texts.volumeFlux, "1846.2");
}

TEST_F(RoomProcessTest, RequestHandsOverTheRoundedInletHumidityAndFlux) {
    room.SetName("R");
    room.SetInputs(Example());
    const RoomProcessRequest request = room.GetRequest();
    EXPECT_EQ(request.roomPointName, "R");
    EXPECT_EQ(request.roomState.x, room.GetRoomState().x);
    EXPECT_EQ(request.roomState.h, room.GetRoomState().h);
    EXPECT_EQ(request.inletState.x, 0.009);
    EXPECT_EQ(request.inletState.h, room.GetInletState().h);
    EXPECT_EQ(request.inletFlux, 0.6092);

    // Read back with the user's decimal separator as well.
    const ScopedLanguage comma(Language::English, ',');
    room.SetInputs(Example());
    EXPECT_EQ(room.GetTexts().dryAirFlux, "0,6092");
    EXPECT_EQ(room.GetRequest().inletFlux, 0.6092);
}

TEST_F(RoomProcessTest, WithoutMoistureGainsTheInletLiesStraightBelowTheRoom) {
    RoomInputs inputs = Example();
    inputs.wetGains = 0.0;
    room.SetInputs(inputs);
    ASSERT_TRUE(room.IsValid());
    EXPECT_EQ(room.GetDirection(), std::numeric_limits<double>::max());
    // The vertical line's direction is the largest double, shown as no number.
    EXPECT_EQ(room.GetTexts().direction, "n/a");
    EXPECT_EQ(room.GetTotalHeatGains(), 5000.0);
    EXPECT_EQ(room.GetSensibleHeatRatio(), 1.0);
    EXPECT_EQ(room.GetTexts().sensibleHeatRatio, "1.00");
    EXPECT_EQ(room.GetInletState().x, room.GetRoomState().x);
    EXPECT_NEAR(room.GetRoomState().x, 0.009422, 5e-7);
    EXPECT_NEAR(room.GetInletState().h, Calculator().EnthalpyAt(room.GetRoomState().x, 16.0),
                1e-12);
    EXPECT_NEAR(room.GetDryAirFlux(), 5.0 / (room.GetRoomState().h - room.GetInletState().h),
                1e-12);
}

TEST_F(RoomProcessTest, SensibleHeatRatioOfTheRoomsGains) {
    struct Case {
        double heatGains; // W
        double wetGains;  // g/h
        const char* ratio;
    };
    const Case cases[] = {
        {5000.0, 1000.0, "0.88"}, // 5000 W of 5000 + 2500 · 1000 / 3600 W
        {5000.0, 0.0, "1.00"},
        {-1000.0, 1000.0, "3.27"}, // a room that loses heat: -1000 W of -305.6 W
        {0.0, 0.0, "n/a"},         // no gains: no ratio
    };
    for (const Case& c : cases) {
        RoomInputs inputs = Example();
        inputs.heatGains = c.heatGains;
        inputs.wetGains = c.wetGains;
        room.SetInputs(inputs);
        EXPECT_EQ(room.GetTexts().sensibleHeatRatio, c.ratio) << c.heatGains << " " << c.wetGains;
    }
}

TEST_F(RoomProcessTest, InletAtTheRoomTemperatureCannotBeComputed) {
    RoomInputs inputs = Example();
    inputs.inletTemperature = 24.0;
    room.SetInputs(inputs);
    ExpectNoInlet(room);
    EXPECT_EQ(room.GetRoomState().x, 0.0);
    // The total heat gains and the direction come before the inlet and stay shown.
    EXPECT_EQ(room.GetTexts().totalHeatGains, "5694.4");
    EXPECT_EQ(room.GetTexts().direction, "       20500");
}

TEST_F(RoomProcessTest, WarmInletWithMoistureGainsHasNoDrierCrossing) {
    RoomInputs inputs = Example();
    inputs.inletTemperature = 30.0;
    room.SetInputs(inputs);
    ExpectNoInlet(room);
    // The room state itself is known.
    EXPECT_NEAR(room.GetRoomState().x, 0.009422, 5e-7);
}

TEST_F(RoomProcessTest, MoistureRemovedByTheRoomNeedsAMoisterInlet) {
    RoomInputs inputs = Example();
    inputs.heatGains = -3000.0;
    inputs.wetGains = -500.0;
    inputs.inletTemperature = 30.0;
    room.SetInputs(inputs);
    ASSERT_TRUE(room.IsValid());
    EXPECT_GT(room.GetInletState().x, room.GetRoomState().x);
    EXPECT_NEAR(room.GetInletState().h,
                room.GetRoomState().h +
                    room.GetDirection() * (room.GetInletState().x - room.GetRoomState().x),
                0.01);
}

TEST_F(RoomProcessTest, InputsOutOfRangeLeaveTheInletUncomputed) {
    struct Case {
        double roomHumidity, roomTemperature, inletTemperature;
        const char* what;
    };
    const Case cases[] = {
        {0.0, 24.0, 16.0, "no humidity"},
        {100.0, 24.0, 16.0, "saturated room (the bound is exclusive)"},
        {50.0, -50.0, 16.0, "room at the lower bound"},
        {50.0, 800.0, 16.0, "room at the upper bound"},
        {50.0, 24.0, -50.0, "inlet at the lower bound"},
        {50.0, 24.0, 800.0, "inlet at the upper bound"},
    };
    for (const Case& c : cases) {
        RoomInputs inputs = Example();
        inputs.roomHumidity = c.roomHumidity;
        inputs.roomTemperature = c.roomTemperature;
        inputs.inletTemperature = c.inletTemperature;
        room.SetInputs(inputs);
        SCOPED_TRACE(c.what);
        ExpectNoInlet(room);
    }
}

TEST_F(RoomProcessTest, CompletionMovesTheInletAndJoinsItToTheRoomPoint) {
    room.SetName("R");
    room.SetInputs(Example());
    CAirPoint* inlet = AddPoint("I", 0.005, 20.0);
    document.SetModifiedFlag(false);
    view.Clear();

    const CompletedProcess completed =
        CompleteRoomProcess(document, *inlet, room.GetRequest(), 0x5);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_EQ(inlet->air.x, 0.009);
    EXPECT_EQ(inlet->air.h, room.GetInletState().h);
    EXPECT_EQ(inlet->dryAirFlux, 0.6092);

    CAirPoint* R = completed.endPoint;
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->GetName(), "R");
    EXPECT_EQ(R->GetIsolineFlags(), 0x5);
    EXPECT_EQ(R->air.x, room.GetRoomState().x);
    EXPECT_EQ(R->air.h, room.GetRoomState().h);
    EXPECT_EQ(R->dryAirFlux, 0.6092);

    const CAirProcess& process = *completed.process;
    EXPECT_EQ(process.GetType(), ProcessType::Polytropic);
    EXPECT_EQ(process.GetName(), "Polytropic process");
    EXPECT_TRUE(process.IsLinked());
    EXPECT_EQ(process.GetStartPoint(), inlet);
    EXPECT_DOUBLE_EQ(process.GetParameter1(),
                     (R->air.h - inlet->air.h) / (R->air.x - inlet->air.x));
    EXPECT_DOUBLE_EQ(process.GetParameter2(), R->air.t - inlet->air.t);
    EXPECT_EQ(process.GetLayer(), layer);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 1u);
    EXPECT_EQ(view.GetHints().back(), HINT_REBUILD);
}

TEST_F(RoomProcessTest, CompletionCarriesTheInletStateAndFluxUpstream) {
    room.SetName("R");
    room.SetInputs(Example());
    CAirPoint* outdoor = AddPoint("O", 0.004, 15.0);
    CAirPoint* inlet = AddPoint("I", 0.009, 16.0);
    Connect(ProcessType::Heating, outdoor, inlet);

    ASSERT_EQ(CompleteRoomProcess(document, *inlet, room.GetRequest(), 0).error,
              CompletionError::None);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(outdoor->dryAirFlux, 0.6092);
    // Moved as by the user: the heating before it comes to the inlet's humidity ratio.
    EXPECT_EQ(outdoor->air.x, 0.009);
    EXPECT_NEAR(outdoor->air.t, 15.0, 1e-9);
}

TEST_F(RoomProcessTest, AMixingUpstreamKeepsTheHandedOverFlux) {
    // Outdoor and return air mixed, then heated to the inlet: moving the inlet reshapes the
    // mixing, whose own flux must not come back down the chain over the room's.
    room.SetName("R");
    room.SetInputs(Example());
    CAirPoint* outdoor = AddPoint("O", 0.012, 32.0, 0.3);
    CAirPoint* returned = AddPoint("B", 0.0094, 24.0, 0.7);
    CAirPoint* mixture = AddPoint("M", 0.0102, 26.0);
    Connect(ProcessType::Mixing, outdoor, mixture, 0.3, 0.0, 0, returned);
    CAirPoint* inlet = AddPoint("I", 0.0102, 30.0);
    Connect(ProcessType::Heating, mixture, inlet);
    ASSERT_NEAR(inlet->dryAirFlux, 1.0, 1e-12);

    ASSERT_EQ(CompleteRoomProcess(document, *inlet, room.GetRequest(), 0).error,
              CompletionError::None);
    EXPECT_EQ(inlet->dryAirFlux, 0.6092);
    EXPECT_EQ(inlet->outProcess->GetEndPoint()->dryAirFlux, 0.6092);
    EXPECT_NEAR(mixture->dryAirFlux, 0.6092, 1e-12);
    EXPECT_TRUE(ChainFluxesConsistent(document));
}

TEST_F(RoomProcessTest, RefusedInletsChangeNothing) {
    room.SetName("R");
    room.SetInputs(Example());
    CAirPoint* busy = AddPoint("B", 0.005, 20.0);
    Connect(ProcessType::Heating, busy, AddPoint("B2", 0.005, 30.0));
    CAirPoint* idle = AddPoint("F", 0.006, 20.0);
    const std::size_t objects = layer->GetObjects().size();
    document.SetModifiedFlag(false);

    const CompletedProcess started = CompleteRoomProcess(document, *busy, room.GetRequest(), 0);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(started.error, CompletionError::PointAlreadyStarts);
    // The refusal is the caller's to show.
    EXPECT_TRUE(services.GetMessages().empty());

    room.SetName("B2");
    const CompletedProcess taken = CompleteRoomProcess(document, *idle, room.GetRequest(), 0);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(taken.error, CompletionError::NameTaken);
    EXPECT_EQ(idle->air.x, 0.006);
    EXPECT_EQ(idle->dryAirFlux, 1.0);
    EXPECT_EQ(layer->GetObjects().size(), objects);
    EXPECT_FALSE(document.IsModified());
}
