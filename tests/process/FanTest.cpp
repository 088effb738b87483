#include "ProcessCalculationFixture.h"
#include "document/FanEdits.h"
#include "document/FluxPropagation.h"
#include "document/Hints.h"
#include "document/ProcessParameters.h"

#include <cmath>

namespace {

TEST(FanRiseTest, RiseOfPowerShareFluxAndHumidity) {
    // dt = share P / (m (cpa + cpv x)), cpa 1.006, cpv 1.93 kJ/(kg K).
    struct Case {
        FanInputs fan;
        double flux, x, rise;
        const char* what;
    };
    const Case cases[] = {
        {{1000.0, 1.0}, 1.0, 0.0, 1.0 / 1.006, "1 kW on 1 kg/s of dry air"},
        {{1000.0, 1.0}, 1.0, 0.01, 1.0 / 1.0253, "moist air takes more heat per kelvin"},
        {{2000.0, 0.5}, 2.0, 0.0, 0.5 / 1.006, "half the power heats, twice the flux"},
        {{0.0, 1.0}, 1.0, 0.0, 0.0, "a fan at standstill"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FanTemperatureRise(c.fan, c.flux, c.x), c.rise, 1e-12) << c.what;
    EXPECT_FALSE(std::isfinite(FanTemperatureRise({1000.0, 1.0}, 0.0, 0.0)));
    // The power for a rise is the inverse.
    EXPECT_NEAR(FanPowerForRise(1.0 / 1.0253, 1.0, 1.0, 0.01), 1000.0, 1e-9);
    EXPECT_FALSE(std::isfinite(FanPowerForRise(1.0, 0.0, 1.0, 0.0)));
}

class FanTest : public ProcessCalculationTest {
protected:
    // A fan of 1000 W, all of it heat, after S at 10 °C, dry air, 1 kg/s.
    CompletedProcess AddFan(FanInputs fan = {1000.0, 1.0}) {
        start = AddPoint("S", 0.0, 10.0, 1.0);
        return CompleteFan(document, *start, "F", fan, {});
    }
    double Rise() const { return fanEnd()->air.t - start->air.t; }
    CAirPoint* fanEnd() const { return start->outProcess->GetEndPoint(); }

    CAirPoint* start = nullptr;
};

TEST_F(FanTest, OneKilowattOnOneKilogramPerSecondWarmsByAlmostOneKelvin) {
    view.Clear();
    const CompletedProcess completed = AddFan();
    ASSERT_EQ(completed.error, CompletionError::None);
    const CAirProcess& fan = *completed.process;
    EXPECT_EQ(fan.GetType(), ProcessType::Heating); // what a classic reader sees
    EXPECT_EQ(fan.GetName(), "Fan");
    ASSERT_NE(fan.GetFanInputs(), nullptr);
    EXPECT_EQ(completed.endPoint->air.x, start->air.x);
    EXPECT_NEAR(Rise(), 0.994, 0.001);
    EXPECT_EQ(completed.endPoint->dryAirFlux, 1.0);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(view.CountOf(HINT_OBJECT_ADDED), 2u);
}

TEST_F(FanTest, PowerIsListedAsTheFansAndNotAsDemand) {
    CAirProcess& fan = *AddFan({2500.0, 0.8}).process;
    EXPECT_GT(fan.GetPower(), 0.0);       // the air does take heat ...
    EXPECT_EQ(fan.GetDemandPower(), 0.0); // ... but no heater supplies it
    const CGrphObj::ReportPart part = fan.MakeReportPart(false);
    EXPECT_EQ(part.power, 0.0);
    EXPECT_EQ(fan.GetPowerText(), "2.5 kW");
    EXPECT_EQ(fan.GetNotesText(), "Pe = 2.50 kW x 0.80, dt = 1.99 st.C");
    EXPECT_EQ(part.lines[3], "                Fan power = 2.5 kW");
}

TEST_F(FanTest, MovingTheStartKeepsTheRiseForTheFlux) {
    AddFan();
    const double rise = Rise();
    SetState(*start, {0.008, Calculator().EnthalpyAt(0.008, 20.0)});
    start->UpdateLinked();
    EXPECT_EQ(fanEnd()->air.x, 0.008);
    // At x = 0.008 the moist air takes slightly more heat per kelvin.
    EXPECT_NEAR(Rise(), 1.0 / (1.006 + 1.93 * 0.008), 1e-6);
    EXPECT_LT(Rise(), rise);
}

TEST_F(FanTest, AFluxChangeChangesTheRise) {
    AddFan();
    // Set at either end of the fan, the flux travels along it and the end follows.
    for (CAirPoint* point : {start, fanEnd()}) {
        for (const double flux : {2.0, 0.5}) {
            point->dryAirFlux = flux;
            PropagateUserFlux(*point);
            EXPECT_NEAR(Rise(), 1.0 / 1.006 / flux, 1e-6) << point->GetName() << " " << flux;
            EXPECT_TRUE(ChainFluxesConsistent(document));
        }
    }
}

TEST_F(FanTest, AFluxLoweredTooFarHoldsTheEndAtTheHottestAPointMayHold) {
    AddFan();
    CAirProcess& fan = *start->outProcess;
    // A flux change cannot be refused: the end stops at 800 °C and the note says so.
    start->dryAirFlux = 1e-5;
    PropagateUserFlux(*start);
    EXPECT_NEAR(fanEnd()->air.t, 800.0, 1e-9);
    EXPECT_EQ(fan.GetFanInputs()->power, 1000.0);
    fan.BuildTexts(false);
    EXPECT_NE(fan.GetNotesText().find(", limited by the dry-air flux"), std::string::npos);
    {
        const ScopedLanguage polish(Language::Polish);
        fan.BuildTexts(false);
        EXPECT_NE(fan.GetNotesText().find(", ograniczony przez strumie"), std::string::npos);
    }
    // The flux back, the power gives its rise again and the note loses the limit.
    start->dryAirFlux = 1.0;
    PropagateUserFlux(*start);
    EXPECT_NEAR(Rise(), 1.0 / 1.006, 1e-6);
    fan.BuildTexts(false);
    EXPECT_EQ(fan.GetNotesText().find("limited"), std::string::npos);
}

TEST_F(FanTest, MovingTheEndSetsThePower) {
    AddFan({1000.0, 0.5});
    CAirPoint* end = fanEnd();
    SetState(*end, {0.0, Calculator().EnthalpyAt(0.0, 13.0)});
    end->inProcess->UpdateFromEnd();
    EXPECT_NEAR(Rise(), 3.0, 1e-9);
    EXPECT_NEAR(end->inProcess->GetFanInputs()->power, 3.0 * 1.006 * 1000.0 / 0.5, 1e-6);
    EXPECT_EQ(end->inProcess->GetFanInputs()->heatShare, 0.5);
    // Further than the largest power a fan may have (and a file holds): pulled back to it.
    SetState(*end, {0.0, Calculator().EnthalpyAt(0.0, 600.0)});
    end->inProcess->UpdateFromEnd();
    const FanInputs& inputs = *end->inProcess->GetFanInputs();
    EXPECT_TRUE(IsValidFan(inputs));
    EXPECT_EQ(inputs.power, fanPowerRule.range.high);
    EXPECT_NEAR(Rise(), FanTemperatureRise(inputs, 1.0, 0.0), 1e-9);
}

TEST_F(FanTest, RefusalsChangeNothing) {
    struct Case {
        FanInputs fan;
        double flux;
        const char* endName;
        CompletionError error;
        const char* what;
    };
    const Case cases[] = {
        {{-1.0, 1.0}, 1.0, "F", CompletionError::MissingPoint, "negative power"},
        {{1000.0, 1.5}, 1.0, "F", CompletionError::MissingPoint, "a share above 1"},
        {{NAN, 1.0}, 1.0, "F", CompletionError::MissingPoint, "no number"},
        {{1000.0, 1.0}, 0.0, "F", CompletionError::MissingPoint, "no flux to warm"},
        {{1000.0, 1.0}, 1.0, "S", CompletionError::NameTaken, "the start's name"},
        {{1.0e6, 1.0}, 1.0e-4, "F", CompletionError::TooHot, "warmer than any point may be"},
    };
    CAirPoint* S = AddPoint("S", 0.0, 10.0);
    for (const Case& c : cases) {
        S->dryAirFlux = c.flux;
        const std::size_t objects = layer->GetObjects().size();
        EXPECT_EQ(CompleteFan(document, *S, c.endName, c.fan, {}).error, c.error) << c.what;
        EXPECT_EQ(layer->GetObjects().size(), objects) << c.what;
    }
    S->dryAirFlux = 1.0;
    ASSERT_EQ(CompleteFan(document, *S, "F", {1000.0, 1.0}, {}).error, CompletionError::None);
    EXPECT_EQ(CompleteFan(document, *S, "G", {1000.0, 1.0}, {}).error,
              CompletionError::PointAlreadyStarts);
}

TEST_F(FanTest, AnEditTakesThePowerAndTheNameAndTheChainFollows) {
    CAirProcess& fan = *AddFan().process;
    CAirPoint* end = fanEnd();
    CAirPoint* H = AddPoint("H", 0.0, 30.0);
    Connect(ProcessType::Heating, end, H);
    view.Clear();
    ASSERT_EQ(EditFan(document, fan, "G", {3000.0, 0.5}), CompletionError::None);
    EXPECT_EQ(end->GetName(), "G");
    EXPECT_EQ(*fan.GetFanInputs(), (FanInputs{3000.0, 0.5}));
    EXPECT_NEAR(Rise(), 1.5 / 1.006, 1e-9);
    EXPECT_EQ(H->air.x, end->air.x);
    EXPECT_EQ(H->air.t, 30.0); // the heating after it keeps its end temperature
    EXPECT_EQ(view.CountOf(HINT_REBUILD), 1u);
    EXPECT_TRUE(ChainFluxesConsistent(document));

    // Its own name passes; another object's, inputs that are no fan, no flux: refused.
    EXPECT_EQ(EditFan(document, fan, "G", {3000.0, 0.5}), CompletionError::None);
    const double t = end->air.t;
    struct Case {
        std::string name;
        FanInputs inputs;
        double flux;
        CompletionError error;
    };
    const Case cases[] = {
        {"H", {1000.0, 1.0}, 1.0, CompletionError::NameTaken},
        {"", {1000.0, 1.0}, 1.0, CompletionError::NameTaken},
        {"G", {-5.0, 1.0}, 1.0, CompletionError::MissingPoint},
        {"G", {1000.0, 1.0}, 0.0, CompletionError::MissingPoint},
        {"G", {1.0e6, 1.0}, 1.0e-4, CompletionError::TooHot},
    };
    for (const Case& c : cases) {
        start->dryAirFlux = c.flux;
        EXPECT_EQ(EditFan(document, fan, c.name, c.inputs), c.error) << c.name;
        EXPECT_EQ(end->GetName(), "G");
        EXPECT_EQ(end->air.t, t);
        EXPECT_EQ(fan.GetFanInputs()->power, 3000.0);
    }
    start->dryAirFlux = 1.0;
    EXPECT_EQ(EditFan(document, *H->inProcess, "H", {1000.0, 1.0}), CompletionError::MissingPoint)
        << "a heating that is no fan";
}

} // namespace
