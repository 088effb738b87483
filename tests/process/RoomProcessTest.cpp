#include "ProcessCalculationFixture.h"

#include "document/Hints.h"
#include "document/RoomProcess.h"
#include "support/ScopedLanguage.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

    // Every point's state and flux and every process's parameters, to the last digit.
    std::vector<std::string> LayerValues() const {
        std::vector<std::string> values;
        const auto exact = [](double value) { return FormatNumber(" %.17g", value); };
        for (const auto& object : layer->GetObjects()) {
            if (const auto* point = dynamic_cast<const CAirPoint*>(object.get()))
                values.push_back(point->GetName() + exact(point->air.x) + exact(point->air.h) +
                                 exact(point->dryAirFlux));
            else if (const auto* process = dynamic_cast<const CAirProcess*>(object.get()))
                values.push_back(process->GetName() + exact(process->GetParameter1()) +
                                 exact(process->GetParameter2()));
        }
        return values;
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

TEST_F(RoomProcessTest, RequestHandsOverTheComputedInletStateAndFlux) {
    room.SetName("R");
    room.SetInputs(Example());
    const RoomProcessRequest request = room.GetRequest();
    EXPECT_EQ(request.roomPointName, "R");
    EXPECT_EQ(request.roomState.x, room.GetRoomState().x);
    EXPECT_EQ(request.roomState.h, room.GetRoomState().h);
    // Not the texts' 0.0090 and 0.6092: the room gets the loads that were typed.
    EXPECT_EQ(request.inletState.x, room.GetInletState().x);
    EXPECT_EQ(request.inletState.h, room.GetInletState().h);
    EXPECT_EQ(request.inletFlux, room.GetDryAirFlux());

    // Whatever the user's decimal separator.
    const ScopedLanguage comma(Language::English, ',');
    room.SetInputs(Example());
    EXPECT_EQ(room.GetTexts().dryAirFlux, "0,6092");
    EXPECT_EQ(room.GetRequest().inletFlux, room.GetDryAirFlux());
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
        CompleteRoomProcess(document, *inlet, room.GetRequest(), IsolineSet::FromWord(0x5));
    EXPECT_TRUE(ChainFluxesConsistent(document));
    ASSERT_EQ(completed.error, CompletionError::None);
    EXPECT_EQ(inlet->air.x, room.GetInletState().x);
    EXPECT_EQ(inlet->air.h, room.GetInletState().h);
    EXPECT_EQ(inlet->dryAirFlux, room.GetDryAirFlux());

    CAirPoint* R = completed.endPoint;
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(R->GetName(), "R");
    EXPECT_EQ(R->GetIsolines().Word(), 0x5);
    EXPECT_EQ(R->air.x, room.GetRoomState().x);
    EXPECT_EQ(R->air.h, room.GetRoomState().h);
    EXPECT_EQ(R->dryAirFlux, room.GetDryAirFlux());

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

    ASSERT_EQ(CompleteRoomProcess(document, *inlet, room.GetRequest(), {}).error,
              CompletionError::None);
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(outdoor->dryAirFlux, room.GetDryAirFlux());
    // Moved as by the user: the heating before it comes to the inlet's humidity ratio.
    EXPECT_EQ(outdoor->air.x, room.GetInletState().x);
    EXPECT_NEAR(outdoor->air.t, 15.0, 1e-9);
}

TEST_F(RoomProcessTest, AMixingUpstreamKeepsTheHandedOverFlux) {
    // Outdoor and return air mixed, then heated to the inlet of a room heated in winter
    // (20 degC, 40 %, 3000 W of losses, 500 g/h, supply 32 degC at x = 0.00531): moving the
    // inlet reshapes the mixing, whose own flux must not come back down the chain over the
    // room's.
    room.SetName("R");
    room.SetInputs({40.0, 20.0, -3000.0, 500.0, 32.0});
    CAirPoint* outdoor = AddPoint("O", 0.002, 0.0, 0.3);
    CAirPoint* returned = AddPoint("B", 0.0059, 20.0, 0.7);
    CAirPoint* mixture = AddPoint("M", 0.00473, 14.0);
    Connect(ProcessType::Mixing, outdoor, mixture, 0.3, 0.0, 0, returned);
    CAirPoint* inlet = AddPoint("I", 0.00473, 30.0);
    Connect(ProcessType::Heating, mixture, inlet);
    ASSERT_NEAR(inlet->dryAirFlux, 1.0, 1e-12);

    ASSERT_EQ(CompleteRoomProcess(document, *inlet, room.GetRequest(), {}).error,
              CompletionError::None);
    EXPECT_EQ(inlet->dryAirFlux, room.GetDryAirFlux());
    EXPECT_EQ(inlet->outProcess->GetEndPoint()->dryAirFlux, room.GetDryAirFlux());
    EXPECT_NEAR(mixture->dryAirFlux, room.GetDryAirFlux(), 1e-12);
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

    const CompletedProcess started = CompleteRoomProcess(document, *busy, room.GetRequest(), {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(started.error, CompletionError::PointAlreadyStarts);

    room.SetName("B2");
    const CompletedProcess taken = CompleteRoomProcess(document, *idle, room.GetRequest(), {});
    EXPECT_TRUE(ChainFluxesConsistent(document));
    EXPECT_EQ(taken.error, CompletionError::NameTaken);
    EXPECT_EQ(idle->air.x, 0.006);
    EXPECT_EQ(idle->dryAirFlux, 1.0);
    EXPECT_EQ(layer->GetObjects().size(), objects);
    EXPECT_FALSE(document.IsModified());
}

// The process row of a completed room reads the moisture load that was typed and the
// dialog's direction, summer and winter alike: the inlet takes the computed supply state
// and flux, not their rounded texts (which once gave 0.9 kg/h for 1.0 and 0.7 for 0.5).
TEST_F(RoomProcessTest, RoomProcessRowReadsTheTypedLoads) {
    struct Case {
        const char* what;
        RoomInputs inputs;
        const char* moistureText; // kg/h
    };
    const Case cases[] = {
        {"summer: 5000 W, 1000 g/h, supply 16 degC", Example(), "1.0 kg/h"},
        {"winter: -3000 W, 500 g/h, supply 32 degC",
         {40.0, 20.0, -3000.0, 500.0, 32.0},
         "0.5 kg/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.EraseAll();
        layer = document.GetActiveLayer();
        room.SetName("R");
        room.SetInputs(c.inputs);
        ASSERT_TRUE(room.IsValid());
        CAirPoint* inlet = AddPoint("I", 0.005, 20.0);
        const CompletedProcess completed =
            CompleteRoomProcess(document, *inlet, room.GetRequest(), {});
        ASSERT_EQ(completed.error, CompletionError::None);
        CAirProcess& process = *completed.process;
        const CAir& R = completed.endPoint->air;
        // Moisture picked up: m (xR - xI), kg/s, against the typed g/h.
        EXPECT_NEAR(inlet->dryAirFlux * (R.x - inlet->air.x) * 3.6e6, c.inputs.wetGains, 1e-6);
        EXPECT_NEAR(process.GetParameter1(), room.GetDirection(),
                    1e-6 * std::abs(room.GetDirection()));
        EXPECT_NEAR(process.GetPower() * 1000.0, room.GetTotalHeatGains(), 1e-6);
        process.BuildTexts(false);
        EXPECT_EQ(process.GetMoistureFluxText(), c.moistureText);
    }
}

// A room's inlet at the end of a process: taken where the chain leaves it at the supply
// state (a heating keeps its end; a free point has no chain), refused where the process
// pulls it off (a cooling puts its end on its by-pass line), and then nothing changes.
TEST_F(RoomProcessTest, InletAtTheEndOfAProcessMustKeepTheSupplyState) {
    enum class Inlet { Free, CoolingEnd, HeatingAfterCooling };
    struct Case {
        const char* what;
        Inlet inlet;
        CompletionError expected;
    };
    const Case cases[] = {
        {"free point", Inlet::Free, CompletionError::None},
        {"end of a cooling", Inlet::CoolingEnd, CompletionError::SupplyStateNotKept},
        {"end of a heating after a cooling", Inlet::HeatingAfterCooling, CompletionError::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document.EraseAll();
        layer = document.GetActiveLayer();
        room.SetName("R");
        room.SetInputs(Example());
        const double outdoorX = Calculator().HumidityRatio(30.0, 0.5);
        CAirPoint* inlet = nullptr;
        if (c.inlet == Inlet::Free) {
            inlet = AddPoint("I", 0.005, 20.0);
        } else {
            CAirPoint* outdoor = AddPoint("O", outdoorX, 30.0);
            CAirPoint* cooled = AddPoint("C", outdoorX, 20.0);
            Connect(ProcessType::Cooling, outdoor, cooled, 0.1, 12.0);
            cooled->UpdateLinked();
            if (c.inlet == Inlet::CoolingEnd)
                inlet = cooled;
            else
                Connect(ProcessType::Heating, cooled, inlet = AddPoint("I", outdoorX, 25.0));
        }
        const std::vector<std::string> before = LayerValues();
        const std::size_t objects = layer->GetObjects().size();
        document.SetModifiedFlag(false);

        const CompletedProcess completed =
            CompleteRoomProcess(document, *inlet, room.GetRequest(), {});
        EXPECT_EQ(completed.error, c.expected);
        EXPECT_TRUE(ChainFluxesConsistent(document));
        if (c.expected == CompletionError::None) {
            EXPECT_NEAR(inlet->air.x, room.GetInletState().x, 1e-6);
            EXPECT_NEAR(inlet->air.h, room.GetInletState().h, 0.01);
            continue;
        }
        EXPECT_EQ(LayerValues(), before);
        EXPECT_EQ(layer->GetObjects().size(), objects);
        EXPECT_FALSE(document.IsModified());
    }
}
