#include "CliTestSupport.h"

#include "chart/StateRanges.h"
#include "chart/ZonePresets.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "file/DocumentStream.h"
#include "thermo/Air.h"

#include <string>
#include <vector>

namespace {

// End states come from page positions, which are whole tenths of a millimetre, as when the
// user releases the mouse: within one page unit of the computed state, about 3.4e-5 kg/kg
// of x and 0.09 kJ/kg of h on the default chart. A state that follows from the pointer's
// temperature (a cooler's or sprayer's saturated state) moves about twice that.
constexpr double xTolerance = 4e-5;
constexpr double hTolerance = 0.1;
constexpr double tTolerance = 0.1;

// The start point of most figures: 30 deg C at x = 0.012 (h = 60.87 kJ/kg).
const char* const startPoint = R"({"name": "S", "t": 30, "x": 0.012})";

class BuildCommandTest : public CliFileTest {
protected:
    // Builds one layer of the points and processes (JSON array texts), with the edits, and
    // opens the result.
    CPsycharDoc& Build(const std::string& points, const std::string& processes,
                       const std::string& edits = "[]") {
        const std::string description = R"({"layers": [{"name": "Layer1", "points": )" + points +
                                        R"(, "processes": )" + processes + R"(}], "edits": )" +
                                        edits + "}";
        document_ = Open(BuiltChartFile("built.hxc", description));
        return *document_;
    }

    CAirPoint& Point(const std::string& name) const {
        auto* point = dynamic_cast<CAirPoint*>(document_->GetActiveLayer()->FindObject(name));
        if (point == nullptr)
            throw std::runtime_error("no point " + name);
        return *point;
    }

    // The process that ends at the point.
    CAirProcess& EndingAt(const std::string& name) const {
        CAirProcess* process = Point(name).inProcess;
        if (process == nullptr)
            throw std::runtime_error("no process ends at " + name);
        return *process;
    }

    void ExpectState(const std::string& name, double x, double h, double tolerance = 1.0) const {
        EXPECT_NEAR(Point(name).air.x, x, xTolerance * tolerance) << name;
        EXPECT_NEAR(Point(name).air.h, h, hTolerance * tolerance) << name;
    }

    std::unique_ptr<CPsycharDoc> document_;
};

TEST_F(BuildCommandTest, HeatingRisesAtConstantXAndAtLeastOneKelvin) {
    Build(std::string("[") + startPoint + "]",
          R"([{"type": "heating", "start": "S", "end": "E", "target": {"t": 30.5, "x": 0.012}},
              {"type": "heating", "start": "E", "end": "F", "target": {"t": 45, "x": 0.02}}])");
    EXPECT_NEAR(Point("E").air.t, 31.0, tTolerance);
    EXPECT_NEAR(Point("E").air.x, 0.012, xTolerance);
    EXPECT_NEAR(Point("F").air.t, 45.0, tTolerance);
    EXPECT_NEAR(Point("F").air.x, 0.012, 2 * xTolerance);
    const CAirProcess& heating = EndingAt("F");
    EXPECT_EQ(heating.GetType(), ProcessType::Heating);
    EXPECT_EQ(heating.GetName(), "Heating");
    EXPECT_NEAR(heating.GetParameter1(), 14.0, 2 * tTolerance); // from E at about 31 deg C
}

TEST_F(BuildCommandTest, CoolingBelowTheDewPointUsesTheBypassFactor) {
    Build(std::string("[") + startPoint + R"(, {"name": "A", "t": 30, "x": 0.012}])",
          R"([{"type": "cooling", "start": "S", "end": "E", "bypass": 0.1,
               "target": {"t": 8, "x": 0.004}},
              {"type": "cooling", "start": "A", "end": "B", "target": {"t": 29.5, "x": 0.012}}])");
    // W = (0.006742, 25.01), T = S - (S - W) 0.9 = (0.007267, 28.59), about 10.2 deg C.
    ExpectState("E", 0.007267, 28.59, 2.0);
    EXPECT_NEAR(Point("E").air.t, 10.2, 0.1);
    const CAirProcess& cooling = EndingAt("E");
    EXPECT_EQ(cooling.GetParameter1(), 0.1);
    EXPECT_NEAR(cooling.GetParameter2(), 8.0, tTolerance); // tc: the pointer's temperature
    // At least 1 K of cooling, with the dialog's by-pass factor.
    EXPECT_NEAR(Point("B").air.t, 29.0, tTolerance);
    EXPECT_EQ(EndingAt("B").GetParameter1(), 0.1);
}

TEST_F(BuildCommandTest, PlainSprayingAndSteamInjection) {
    Build(std::string("[") + startPoint +
              R"(, {"name": "C", "t": 30, "x": 0.012}, {"name": "K", "t": 30, "x": 0.012}])",
          R"([{"type": "spraying", "start": "S", "end": "E", "efficiency": 0.95,
               "target": {"t": 12, "x": 0.005}},
              {"type": "steam", "start": "C", "end": "D", "steamEnthalpy": 2675.25,
               "target": {"x": 0.016, "h": 70}},
              {"type": "steam", "start": "K", "end": "L", "steamEnthalpy": 2675.25,
               "target": {"x": 0.008, "h": 70}}])");
    // Eo = 0.95 and tw = 12 deg C: E = (0.009002, 35.71).
    ExpectState("E", 0.009002, 35.71, 2.0);
    EXPECT_EQ(EndingAt("E").GetName(), "Spraying");
    EXPECT_NEAR(EndingAt("E").GetParameter2(), Point("E").air.tWetBulb(), 0.05);
    // h'' = 2675.25 kJ/kg to x = 0.016: E = (0.016, 71.58); to the left of S: 0.0001.
    ExpectState("D", 0.016, 71.58);
    EXPECT_EQ(EndingAt("D").GetParameter1(), 2675.25);
    EXPECT_NEAR(EndingAt("D").GetParameter2(), 0.004, xTolerance);
    EXPECT_NEAR(Point("L").air.x, 0.0121, xTolerance);
}

TEST_F(BuildCommandTest, ATargetOfOneQuantityIsReachedUnderTheKindsRule) {
    Build(std::string("[") + startPoint + R"(, {"name": "A", "t": 30, "x": 0.012},
             {"name": "C", "t": 30, "x": 0.012}])",
          R"([{"type": "cooling", "start": "S", "end": "E", "bypass": 0.1, "target": {"t": 14}},
              {"type": "heating", "start": "E", "end": "F", "target": {"t": 22}},
              {"type": "steam", "start": "A", "end": "B", "steamEnthalpy": 2675.3,
               "target": {"phi": 60}},
              {"type": "spraying", "start": "C", "end": "D", "target": {"x": 0.013}}])");
    // Exactly at the values, not at the page position nearest them.
    EXPECT_NEAR(Point("E").air.t, 14.0, 1e-6);
    EXPECT_LT(Point("E").air.x, 0.012); // wet: the surface lies below the dew point
    EXPECT_LT(EndingAt("E").GetCoolerSurfaceTemperature(), 14.0);
    EXPECT_NEAR(Point("F").air.t, 22.0, 1e-6);
    EXPECT_EQ(Point("F").air.x, Point("E").air.x);
    EXPECT_NEAR(EndingAt("F").GetParameter1(), 8.0, 1e-6);
    EXPECT_NEAR(Point("B").air.phi, 0.6, 1e-8);
    EXPECT_NEAR((Point("B").air.h - Point("A").air.h) / (Point("B").air.x - Point("A").air.x),
                2675.3, 1e-6);
    EXPECT_NEAR(Point("D").air.x, 0.013, 1e-10);
}

TEST_F(BuildCommandTest, MixingBySetFactorAndByFluxes) {
    Build(std::string("[") + startPoint + R"(, {"name": "S2", "t": 10, "x": 0.005},
             {"name": "A", "t": 30, "x": 0.012, "dryAirFlux": 2},
             {"name": "B", "t": 10, "x": 0.005, "dryAirFlux": 1}])",
          R"([{"type": "mixing", "start": "S", "second": "S2", "end": "M", "factor": 0.6,
               "removeFog": false},
              {"type": "mixing", "start": "A", "second": "B", "end": "N",
               "factor": "fromFluxes", "fogFreeName": "F"}])");
    // f = 0.6: E = (0.0092, 45.59); the second inlet's flux follows the factor.
    ExpectState("M", 0.0092, 45.59);
    EXPECT_NEAR(Point("S2").dryAirFlux, 1.0 / 0.6 * 0.4, 1e-12);
    EXPECT_NEAR(Point("M").dryAirFlux, 1.0 / 0.6, 1e-12);
    EXPECT_EQ(Point("M").outProcess, nullptr);
    // Fluxes 2 and 1: f = 2/3 and 3 kg/s; the mixture is not fog, so F is the mixture.
    const CAirProcess& byFluxes = EndingAt("N");
    EXPECT_NEAR(byFluxes.GetParameter1(), 2.0 / 3.0, 1e-12);
    EXPECT_EQ(Point("N").dryAirFlux, 3.0);
    EXPECT_EQ(EndingAt("F").GetType(), ProcessType::FogRemoving);
    EXPECT_EQ(EndingAt("F").GetStartPoint(), &Point("N"));
    EXPECT_EQ(Point("F").air.x, Point("N").air.x);
}

TEST_F(BuildCommandTest, FluxOfAMixingOutletTravelsUpstream) {
    Build(R"([{"name": "A", "t": 30, "x": 0.012, "dryAirFlux": 2},
              {"name": "S2", "t": 10, "x": 0.005}])",
          R"([{"type": "heating", "start": "A", "end": "S", "target": {"t": 35, "x": 0.012}},
              {"type": "mixing", "start": "S", "second": "S2", "end": "M", "factor": 0.5,
               "removeFog": false}])",
          R"([{"flux": "M", "dryAirFlux": 6.0}])");
    // Set factor 0.5 with S at 2 kg/s gave S2 2 kg/s and M 4 kg/s; M at 6 sets both inlets
    // to 3 kg/s and the heating's start with them.
    EXPECT_EQ(Point("M").dryAirFlux, 6.0);
    EXPECT_EQ(Point("S").dryAirFlux, 3.0);
    EXPECT_EQ(Point("S2").dryAirFlux, 3.0);
    EXPECT_EQ(Point("A").dryAirFlux, 3.0);
    EXPECT_EQ(EndingAt("M").GetParameter1(), 0.5);
}

TEST_F(BuildCommandTest, RoomProcessFollowsTheRoomDialog) {
    Build(R"([{"name": "N", "t": 20, "phi": 60}])",
          R"([{"type": "room", "inlet": "N", "end": "R", "roomTemperature": 24,
               "roomHumidity": 50, "heatGains": 5000, "moistureGains": 1000,
               "inletTemperature": 16}])");
    // Room 24 deg C, 50 %: (0.009422, 48.14); the inlet takes the computed supply state
    // (0.008966, 38.79) and dry-air flux 0.6092 kg/s, unrounded.
    EXPECT_NEAR(Point("R").air.x, 0.009422, 5e-7);
    EXPECT_NEAR(Point("R").air.h, 48.14, 0.005);
    EXPECT_NEAR(Point("N").air.x, 0.008966, 5e-7);
    EXPECT_NEAR(Point("N").air.h, 38.79, 0.005);
    EXPECT_NEAR(Point("N").dryAirFlux, 0.6092, 5e-5);
    EXPECT_EQ(Point("R").dryAirFlux, Point("N").dryAirFlux);
    const CAirProcess& room = EndingAt("R");
    EXPECT_EQ(room.GetType(), ProcessType::Polytropic);
    EXPECT_EQ(room.GetName(), "Polytropic process");
    const CAir& inlet = Point("N").air;
    const CAir& roomAir = Point("R").air;
    EXPECT_NEAR(room.GetParameter1(), (roomAir.h - inlet.h) / (roomAir.x - inlet.x), 1e-6);
    EXPECT_NEAR(room.GetParameter2(), roomAir.t - inlet.t, 1e-9);
    // The demand is the total heat gains: 5694.4 W.
    EXPECT_NEAR(room.GetPower(), 5.6944, 0.01);
}

TEST_F(BuildCommandTest, FanWarmsAtConstantHumidityRatio) {
    Build(R"([{"name": "A", "t": 5, "x": 0.004, "dryAirFlux": 0.5}])",
          R"([{"type": "fan", "start": "A", "end": "B", "power": 1500, "heatShare": 0.8}])");
    const CAirProcess& fan = EndingAt("B");
    EXPECT_EQ(fan.GetType(), ProcessType::Heating);
    ASSERT_NE(fan.GetFanInputs(), nullptr);
    EXPECT_EQ(*fan.GetFanInputs(), (FanInputs{1500.0, 0.8}));
    EXPECT_EQ(Point("B").air.x, Point("A").air.x);
    // 0.8 * 1.5 kW / (0.5 kg/s * (1.006 + 1.93 * 0.004) kJ/(kg K)) = 2.367 K.
    EXPECT_NEAR(Point("B").air.t - Point("A").air.t, 2.367, 0.001);
}

TEST_F(BuildCommandTest, HeatRecoveryJoinsTheOutdoorAndTheExtractStream) {
    Build(R"([{"name": "O", "t": -10, "phi": 80}, {"name": "E", "t": 22, "phi": 40}])",
          R"([{"type": "heatRecovery", "start": "O", "end": "S", "extract": "E",
               "exhaust": "X", "kind": "enthalpy", "temperatureEfficiency": 0.75,
               "humidityEfficiency": 0.7}])");
    const CAirProcess& supply = EndingAt("S");
    ASSERT_NE(supply.GetHeatRecovery(), nullptr);
    EXPECT_EQ(supply.GetHeatRecovery()->kind, HeatRecoveryKind::Enthalpy);
    EXPECT_EQ(supply.GetRecoveryPartner(), &EndingAt("X"));
    EXPECT_NEAR(Point("S").air.t, 14.0, 1e-9);
    EXPECT_NEAR(Point("S").air.x, Point("O").air.x + 0.7 * (Point("E").air.x - Point("O").air.x),
                1e-15);
}

TEST_F(BuildCommandTest, MovingEndPointsReshapesTheirProcesses) {
    Build(std::string("[") + startPoint + R"(, {"name": "A", "t": 30, "x": 0.012},
             {"name": "S2", "t": 10, "x": 0.005}, {"name": "G", "t": 30, "x": 0.012},
             {"name": "C", "t": 30, "x": 0.012}])",
          R"([{"type": "cooling", "start": "S", "end": "E", "target": {"t": 20, "x": 0.012}},
              {"type": "cooling", "start": "A", "end": "B", "target": {"t": 20, "x": 0.012}},
              {"type": "mixing", "start": "G", "second": "S2", "end": "M", "removeFog": false},
              {"type": "steam", "start": "C", "end": "D", "steamEnthalpy": 2600,
               "target": {"x": 0.016, "h": 70}}])",
          R"([{"move": "E", "to": {"t": 12, "x": 0.008}},
              {"move": "B", "to": {"t": 25, "x": 0.014}},
              {"move": "M", "to": {"t": 20, "x": 0.008}},
              {"move": "D", "to": {"x": 0.016, "h": 80}}])");
    // BF 0.1, end at x = 0.008: xc = 0.0075556, tc = 9.67, h = 31.97 kJ/kg (11.7 deg C).
    ExpectState("E", 0.008, 31.97);
    EXPECT_NEAR(Point("E").air.t, 11.7, tTolerance);
    EXPECT_NEAR(EndingAt("E").GetParameter2(), 9.67, 0.05);
    // A cooler adds no moisture: the end returns to x = 0.012.
    EXPECT_NEAR(Point("B").air.x, 0.012, 1e-12);
    // A mixing point lands on the mixing line: h = 39.04 and the factor 0.4286.
    ExpectState("M", 0.008, 39.04);
    // The factor (S2.x - M.x) / (S2.x - G.x) moves 1 / 0.007 as fast as M's x.
    EXPECT_NEAR(EndingAt("M").GetParameter1(), 0.4286, xTolerance / 0.007);
    // A steam injection's end moved straight up drags its start up as much.
    const double rise = Point("D").air.h - 71.0; // D was near (0.016, 71.0) before
    EXPECT_GT(rise, 8.0);
    EXPECT_NEAR(Point("C").air.h - CAir::Enthalpy(0.012, 30.0),
                Point("D").air.h - (CAir::Enthalpy(0.012, 30.0) + 2600 * 0.004), 2 * hTolerance);
}

TEST_F(BuildCommandTest, HeatingAfterACoolingPullsTheCoolerAlong) {
    Build(std::string("[") + startPoint + "]",
          R"([{"type": "cooling", "start": "S", "end": "C", "target": {"t": 14, "x": 0.004}},
              {"type": "heating", "start": "C", "end": "H", "target": {"t": 25, "x": 0.01}}])",
          R"([{"move": "H", "to": {"t": 22, "x": 0.008}}])");
    // The cooling's end (the heating's start) comes to x = 0.008 on the cooler line.
    EXPECT_NEAR(Point("C").air.x, Point("H").air.x, 1e-12);
    EXPECT_NEAR(Point("C").air.x, 0.008, xTolerance);
    EXPECT_NEAR(Point("C").air.h, 31.97, hTolerance);
    EXPECT_NEAR(EndingAt("C").GetParameter2(), 9.67, 0.05);
    EXPECT_GT(Point("H").air.t, Point("C").air.t);
}

TEST_F(BuildCommandTest, TheSchemaExampleBuildsEveryKindOfProcess) {
    const std::string chart = BuiltChartFile("example.hxc", R"({"style": "eu", "pressure": 100000,
      "settings": {"isothermSettings.step": 2.0},
      "layers": [{"name": "Layer1", "color": 16711680, "visible": true, "active": true,
        "points": [{"name": "S", "t": 30, "x": 0.012, "dryAirFlux": 2.0, "isolines": true},
                   {"name": "A", "t": 30, "x": 0.012}, {"name": "C", "t": 30, "phi": 45},
                   {"name": "G", "t": 30, "x": 0.012, "dryAirFlux": 2.0}, {"name": "H", "t": 10, "x": 0.005},
                   {"name": "K", "x": 0.012, "h": 60.87, "volumeFlux": 5000}, {"name": "N", "t": 20, "phi": 60}],
        "processes": [
          {"type": "heating", "start": "S", "end": "E1", "target": {"t": 45, "x": 0.012}},
          {"type": "cooling", "start": "E1", "end": "E2", "bypass": 0.1, "target": {"t": 8, "phi": 50}},
          {"type": "spraying", "start": "A", "end": "B", "efficiency": 0.95, "adiabatic": false, "target": {"t": 12, "x": 0.005}},
          {"type": "steam", "start": "C", "end": "D", "steamEnthalpy": 2675.25, "target": {"x": 0.016, "h": 70}},
          {"type": "mixing", "start": "G", "second": "H", "end": "M", "factor": 0.6, "removeFog": true, "fogFreeName": "F"},
          {"type": "polytropic", "start": "K", "end": "L", "target": {"x": 0.009, "h": 40}},
          {"type": "room", "inlet": "N", "end": "R", "roomTemperature": 24, "roomHumidity": 50,
           "heatGains": 5000, "moistureGains": 1000, "inletTemperature": 16}]}],
      "edits": [{"move": "E2", "to": {"t": 12, "x": 0.008}}, {"flux": "M", "dryAirFlux": 6.0}]})");
    document_ = Open(chart);
    std::vector<ProcessType> types;
    for (const auto& object : document_->GetActiveLayer()->GetObjects())
        if (const auto* process = dynamic_cast<const CAirProcess*>(object.get()))
            types.push_back(process->GetType());
    const std::vector<ProcessType> expected = {ProcessType::Heating,    ProcessType::Cooling,
                                               ProcessType::Spraying,   ProcessType::SteamInjection,
                                               ProcessType::Mixing,     ProcessType::FogRemoving,
                                               ProcessType::Polytropic, ProcessType::Polytropic};
    EXPECT_EQ(types, expected);
    EXPECT_EQ(Point("S").GetIsolines().Word(), document_->settings.pointSettings.isolineFlags);
    EXPECT_EQ(Point("A").GetIsolines().Word(), 0);
    // 5000 m3/h of K as the New Air Point dialog computes its dry-air flux.
    const CAir& k = Point("K").air;
    EXPECT_NEAR(Point("K").dryAirFlux, 5000.0 / 3600.0 / (1 + k.x) / k.v, 1e-12);
    EXPECT_NEAR(Point("G").dryAirFlux, 3.6, 1e-12);
    EXPECT_NEAR(Point("H").dryAirFlux, 2.4, 1e-12);
    EXPECT_NEAR(Point("E2").air.x, 0.008, xTolerance);
    EXPECT_EQ(document_->GetActiveLayer()->GetName(), "Layer1");
}

TEST_F(BuildCommandTest, StyleSettingsAndLayers) {
    const std::string chart = BuiltChartFile("layers.hxc", R"({"style": "usa", "pressure": 101325,
      "settings": {"isothermSettings.step": 5, "area.stampSize": 9},
      "layers": [{"name": "Supply", "color": 255, "points": [{"name": "P", "t": 20, "phi": 50}]},
                 {"name": "Exhaust", "active": true},
                 {"name": "Old", "visible": false, "points": [{"name": "P", "t": 25, "phi": 40}]}]})");
    document_ = Open(chart);
    const ChartSettings& settings = document_->settings;
    EXPECT_EQ(settings.area.chartStyle, 1);
    EXPECT_EQ(settings.page.orientation, 1); // the style toggle turns the page
    EXPECT_EQ(settings.pointSettings.pressure, 101325.0);
    EXPECT_EQ(settings.isothermSettings.step, 5.0);
    EXPECT_EQ(settings.area.stampSize, 9);
    std::vector<std::string> names;
    document_->AddLayerNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Supply", "Exhaust", "Old"}));
    EXPECT_EQ(document_->GetActiveLayer()->GetName(), "Exhaust");
    EXPECT_EQ(document_->FindLayer("Supply")->GetColor(), 255u);
    EXPECT_TRUE(document_->FindLayer("Supply")->IsVisible());
    EXPECT_FALSE(document_->FindLayer("Old")->IsVisible());
    // The same name on two layers is allowed, and each point is on its own layer.
    EXPECT_NE(document_->FindLayer("Old")->FindObject("P"), nullptr);
    EXPECT_NE(document_->FindLayer("Supply")->FindObject("P"), nullptr);
    EXPECT_EQ(document_->GetDiagramPoint()->air.pressure, 101325.0);
}

// A winter chart whose states take saturation over ice: the points read over ice, dump
// shows the choice and the report names the model in its header; the same description
// without the choice gives the classic states.
TEST_F(BuildCommandTest, SaturationOverIceIsADocumentChoice) {
    const std::string layers =
        R"("layers": [{"name": "Layer1", "points": [{"name": "O", "t": -20, "x": 0.0005}],
             "processes": [{"type": "heating", "start": "O", "end": "H",
                            "target": {"t": 20, "x": 0.0005}}]}])";
    const std::string overIce =
        BuiltChartFile("ice.hxc", "{\"saturationOverIce\": true, " + layers + "}");
    const std::string classic = BuiltChartFile("classic.hxc", "{" + layers + "}");
    // The outdoor point as psychar-cli state computes it, in each model.
    const auto outdoorState = [](bool ice) {
        CAir air;
        SetPointRanges(air, 100000);
        air.SetSaturationOverIce(ice);
        air.SetXH(0.0005, CAir::Enthalpy(0.0005, -20));
        return air;
    };
    document_ = Open(overIce);
    EXPECT_TRUE(document_->settings.pointSettings.saturationOverIce);
    EXPECT_EQ(Point("O").air.phi, outdoorState(true).phi);
    EXPECT_EQ(Point("O").air.tDewPoint(), outdoorState(true).tDewPoint());
    EXPECT_TRUE(Point("H").air.SaturationOverIce());
    document_ = Open(classic);
    EXPECT_FALSE(document_->settings.pointSettings.saturationOverIce);
    EXPECT_EQ(Point("O").air.phi, outdoorState(false).phi);
    EXPECT_LT(outdoorState(false).phi, outdoorState(true).phi - 0.1);

    const CliRun dump = RunPsycharCli({"dump", overIce});
    ASSERT_EQ(dump.exitCode, exitOk) << dump.err;
    EXPECT_NE(dump.out.find("\n  },\n  \"saturationOverIce\": true,\n  \"activeLayer\": "),
              std::string::npos);
    EXPECT_EQ(RunPsycharCli({"dump", classic}).out.find("saturationOverIce"), std::string::npos);
    const CliRun report = RunPsycharCli({"report", overIce, "--lang", "pl"});
    EXPECT_NE(report.out.find("hPa\nNasycenie nad lodem poniżej 0,01 st. C"), std::string::npos)
        << report.out;
    EXPECT_EQ(RunPsycharCli({"report", classic}).out.find("Saturation over ice"),
              std::string::npos);
}

// What build writes is what the editor saves of it after opening it: its first save
// changes no byte, whatever the style. The builder computes its states in the diagram
// point, as the chart view computes the states under the pointer in it; the file keeps what
TEST_F(BuildCommandTest, ZonesFromPresetsAndBoundsAndWhichPointsTheyHold) {
    const std::string path = BuiltChartFile("zones.hxc", R"({"layers": [{"name": "Layer1",
        "points": [{"name": "Office", "t": 22, "phi": 45}, {"name": "Hall", "t": 25, "phi": 40},
                   {"name": "Outdoor", "t": 30, "phi": 60}],
        "zones": [{"preset": "en16798-II-heating"},
                  {"name": "Summer", "preset": "en16798-II-cooling", "color": 255,
                   "bounds": {"x": [null, 0.012]}},
                  {"name": "Servers", "preset": "tc99-recommended"},
                  {"name": "Warm", "bounds": {"t": [28, null], "phi": [null, 70]}}]}]})");
    document_ = Open(path);
    const std::vector<Zone>& zones = document_->GetActiveLayer()->GetZones();
    ASSERT_EQ(zones.size(), 4u);
    EXPECT_EQ(zones[0].name, "Comfort, heating season (EN 16798-1 cat. II)");
    EXPECT_EQ(zones[0].bounds, FindZonePreset("en16798-II-heating")->bounds);
    ZoneBounds summer = FindZonePreset("en16798-II-cooling")->bounds;
    summer.x.max = 0.012;
    EXPECT_EQ(zones[1].bounds, summer);
    EXPECT_EQ(zones[1].color, RGB(255, 0, 0));
    EXPECT_EQ(zones[3].bounds.t.min, 28.0);
    EXPECT_FALSE(zones[3].bounds.t.max.has_value());
    for (const Zone& zone : zones)
        EXPECT_GE(zone.outline.size(), 4u) << zone.name;

    const CliRun dump = RunPsycharCli({"dump", path});
    ASSERT_EQ(dump.exitCode, exitOk) << dump.err;
    const std::size_t servers = dump.out.find("{\"name\": \"Servers\"");
    ASSERT_NE(servers, std::string::npos) << dump.out;
    const std::string entry = dump.out.substr(servers, dump.out.find("]]}", servers) - servers);
    EXPECT_NE(entry.find("\"bounds\": {\"t\": [18, 27], \"phi\": [null, 60], \"x\": [null, null], "
                         "\"tDewPoint\": [-9, 15], \"h\": [null, null]}"),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\"pointsInside\": [\"Office\", \"Hall\"]"), std::string::npos) << entry;
    EXPECT_NE(dump.out.find("\"pointsInside\": [\"Outdoor\"]"), std::string::npos) << dump.out;
    // The outline's vertices are (x, h) pairs.
    const std::size_t outline = entry.find("\"outline\": [[");
    ASSERT_NE(outline, std::string::npos) << entry;
    double x = 0.0, h = 0.0;
    ASSERT_EQ(std::sscanf(entry.c_str() + outline, "\"outline\": [[%lf, %lf]", &x, &h), 2);
    EXPECT_TRUE(zones[2].Contains(ZoneModel(document_->settings.pointSettings), x, h));

    const CliRun report = RunPsycharCli({"report", path, "--lang", "en"});
    EXPECT_NE(report.out.find("        Zone Servers: Office, Hall\n"), std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("        Zone Warm: Outdoor\n"), std::string::npos);
    EXPECT_NE(
        RunPsycharCli({"report", path, "--lang", "pl"}).out.find("        Strefa Summer: Hall\n"),
        std::string::npos);

    // A document without zones dumps as before.
    const std::string plain = BuiltChartFile("plain.hxc", R"({"layers": [{"name": "L"}]})");
    EXPECT_EQ(RunPsycharCli({"dump", plain}).out.find("\"zones\""), std::string::npos);
}

TEST_F(BuildCommandTest, BadZonesNameTheirEntry) {
    const std::string layer = R"({"layers": [{"name": "L", "zones": [)";
    struct Case {
        std::string zones;
        std::string message;
    };
    const Case cases[] = {
        {R"({"preset": "comfort"})", "layers[0].zones[0]: \"preset\" must be"},
        {R"({"name": "Z"})", "give a \"preset\" or \"bounds\""},
        {R"({"bounds": {"t": [20, 24]}})", "needs \"name\""},
        {R"({"name": "Z", "bounds": {"t": [24, 20]}})", "the minimum lies above the maximum"},
        {R"({"name": "Z", "bounds": {"phi": [0, 120]}})", "\"phi\" must be [min, max]"},
        {R"({"name": "Z", "bounds": {"t": 20}})", "\"t\" must be [min, max]"},
        {R"({"name": "Z", "bounds": {"w": [1, 2]}})", "zones[0].bounds: unknown key \"w\""},
        {R"({"name": "Z", "bounds": {"t": [1, 2]}}, {"name": "Z", "bounds": {"t": [1, 3]}})",
         "zones[1]: a zone named \"Z\" exists"},
        {R"({"name": "Z", "bounds": {"t": [1, 2]}, "colour": 1})", "unknown key \"colour\""},
        {R"({"name": "Z", "bounds": {}})", "zones[0]: give the zone at least one bound"},
        {R"({"name": "Z", "bounds": {"t": [null, null], "h": [null, null]}})",
         "zones[0]: give the zone at least one bound"},
        {R"({"name": "Z", "bounds": {"h": [500, 600]}})",
         "zones[0]: no state of the chart meets the bounds"},
        {R"({"preset": "tc99-recommended", "bounds": {"tDewPoint": [30, 40]}})",
         "zones[0]: no state of the chart meets the bounds"},
    };
    for (const Case& c : cases) {
        const std::string json = File("bad.json");
        WriteFileText(json, layer + c.zones + "]}]}");
        const CliRun run = RunPsycharCli({"build", json, "-o", File("bad.hxc")});
        EXPECT_NE(run.exitCode, exitOk) << c.zones;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.zones << "\n" << run.err;
    }
}

// a rebuild of the chart leaves there, which is what an open leaves there.
TEST_F(BuildCommandTest, TheFirstSaveOfABuiltDocumentKeepsItsBytes) {
    const std::string chain = R"("layers": [{"name": "Layer1",
        "points": [{"name": "P", "t": 20, "phi": 50}, {"name": "Q", "t": 25, "phi": 30}],
        "processes": [{"type": "heating", "start": "P", "end": "E", "target": {"t": 30, "x": 0.0073}},
                      {"type": "cooling", "start": "E", "end": "F", "target": {"t": 12, "phi": 90}},
                      {"type": "mixing", "start": "F", "second": "Q", "end": "M", "factor": 0.5,
                       "removeFog": true, "fogFreeName": "N"}]}],
        "edits": [{"move": "F", "to": {"t": 14, "phi": 80}}])";
    const std::string descriptions[] = {
        "{" + chain + "}",
        R"({"style": "usa", )" + chain + "}",
        R"({"style": "usa", "pressure": 90000, "settings": {"isothermSettings.step": 5}})",
        R"({"style": "eu", "pressure": 80000, )" + chain + "}",
    };
    for (const std::string& description : descriptions) {
        const std::string text = ReadFileText(BuiltChartFile("stable.hxc", description));
        const std::vector<std::uint8_t> built(text.begin(), text.end());
        OpenedDocument opened = ReadDocumentBytes(built);
        ASSERT_TRUE(opened.document) << description;
        EXPECT_TRUE(opened.dropped.empty()) << description;
        EXPECT_TRUE(opened.repaired.empty()) << description;
        EXPECT_EQ(WriteDocumentStream(*opened.document), built) << description;
    }
}

// A fog removing in winter: outdoor air mixed with warm exhaust into ice fog. With
// saturation over ice the fog-free point is saturated over ice at its temperature, drier
// than the classic model's point saturated over water.
TEST_F(BuildCommandTest, AFogRemovingInWinterLeavesAirSaturatedOverIce) {
    const std::string layers =
        R"("layers": [{"name": "Layer1", "points": [
              {"name": "O", "t": -20, "x": 0.0005, "dryAirFlux": 4.0},
              {"name": "E", "t": 22, "x": 0.0104, "dryAirFlux": 1.0}],
            "processes": [{"type": "mixing", "start": "O", "second": "E", "end": "M",
                           "factor": "fromFluxes", "removeFog": true, "fogFreeName": "F"}]}])";
    double fogFreeX[2] = {0, 0};
    for (const bool overIce : {false, true}) {
        SCOPED_TRACE(overIce);
        const std::string description = std::string("{\"saturationOverIce\": ") +
                                        (overIce ? "true" : "false") + ", " + layers + "}";
        document_ = Open(BuiltChartFile(overIce ? "ice.hxc" : "water.hxc", description));
        const CAir& mixture = Point("M").air;
        const CAir& fogFree = Point("F").air;
        EXPECT_EQ(mixture.state, AirState::IceFog);
        EXPECT_LT(mixture.t, 0);
        EXPECT_EQ(fogFree.SaturationOverIce(), overIce);
        EXPECT_NEAR(fogFree.x, fogFree.HumidityRatio(fogFree.t, 1), 1e-9);
        EXPECT_NEAR(fogFree.phi, 1, 1e-6);
        fogFreeX[overIce] = fogFree.x;
    }
    EXPECT_LT(fogFreeX[1], fogFreeX[0] - 1e-4);
}

TEST_F(BuildCommandTest, BadDescriptionsNameTheirEntryAndWriteNothing) {
    const std::string layer = R"({"layers": [{"name": "L", "points": [)";
    const std::string s = R"({"name": "S", "t": 30, "x": 0.012})";
    struct Case {
        std::string description;
        std::string message; // a part of the message
    };
    const Case cases[] = {
        {"[]", "description: must be an object"},
        {R"({"layers": [], "colour": 1})", "description: unknown key \"colour\""},
        {R"({"style": "asia"})", "style: must be \"eu\" or \"usa\""},
        {R"({"saturationOverIce": 1})", "description: \"saturationOverIce\" must be true or false"},
        {R"({"pressure": 5000})", "pressure: \"pointSettings.pressure\" is outside"},
        {R"({"pressure": 100000, "settings": {"pointSettings.pressure": 90000}})", "repeats"},
        {R"({"settings": {"isothermSettings.size": 2}})", "unknown setting"},
        {R"({"settings": {"area.stampSize": 2.5}})", "settings.area.stampSize: must be a whole"},
        {R"({"settings": {"area.stampSize": 12}})", "\"area.stampSize\" is outside"},
        {R"({"layers": [{"name": "A"}, {"name": "A"}]})", "layers[1]: a layer named \"A\""},
        {R"({"layers": [{"name": "__Paper"}]})", "layers[0]: a layer named \"__Paper\""},
        {R"({"layers": [{"name": "A", "active": true}, {"name": "B", "active": true}]})",
         "only one layer can be active"},
        {R"({"layers": [{"name": "A", "active": true, "visible": false}]})", "always visible"},
        {R"({"layers": [{"name": ""}]})", "layers[0]: \"name\" must be a name"},
        {layer + R"({"name": "P", "t": 20, "phi": 50, "colour": 1}]}]})",
         "layers[0].points[0]: unknown key \"colour\""},
        {layer + s + ", " + s + "]}]}", "layers[0].points[1]: an object named \"S\""},
        {layer + R"({"name": "P", "t": 20, "phi": 120}]}]})", "\"phi\" must lie between 0 and 100"},
        {layer + R"({"name": "P", "t": -60, "x": 0.001}]}]})", "\"t\" must lie between -50"},
        {layer + R"({"name": "P", "t": 20}]}]})", "give the state as"},
        {layer + R"({"name": "P", "t": 20, "phi": 50, "x": 0.01}]}]})", "give the state as"},
        {layer + R"({"name": "P", "x": 0.01, "h": 5000}]}]})", "outside -50 to 800"},
        {layer + R"({"name": "P", "t": 20, "phi": 50, "dryAirFlux": 0}]}]})", "must be above 0"},
        {layer + R"({"name": "P", "t": 20, "phi": 50, "dryAirFlux": 1, "volumeFlux": 1}]}]})",
         "give one flux"},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "Nope", "end": "E",
             "target": {"t": 40, "x": 0.012}}]}]})",
         "layers[0].processes[0] (heating Nope->E): there is no point \"Nope\" on layer \"L\""},
        {layer + s + R"(], "processes": [
             {"type": "heating", "start": "S", "end": "E", "target": {"t": 40, "x": 0.012}},
             {"type": "cooling", "start": "S", "end": "F", "target": {"t": 20, "x": 0.012}}]}]})",
         "layers[0].processes[1] (cooling S->F): the point \"S\" already starts a process"},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "S", "end": "S",
             "target": {"t": 40, "x": 0.012}}]}]})",
         "an object named \"S\" is on layer \"L\""},
        {layer + s + R"(], "processes": [{"type": "cooling", "start": "S", "end": "E",
             "bypass": 0.3, "target": {"t": 20, "x": 0.012}}]}]})",
         "\"bypass\" must lie between 0 and 0.25"},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "S", "end": "E",
             "target": {"t": 90, "phi": 50}}]}]})",
         "processes[0] (heating S->E).target: the state lies outside the chart area"},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "S", "end": "E"}]}]})",
         "needs \"target\""},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "S", "end": "E",
             "target": {"t": 25}}]}]})",
         "processes[0] (heating S->E): the target \"t\" = 25 cannot be reached: from its start "
         "the process reaches 31 to "},
        {layer + s + R"(], "processes": [{"type": "heating", "start": "S", "end": "E",
             "target": {"x": 0.02}}]}]})",
         "this process takes no \"target\" of \"x\" alone"},
        {layer + s + R"(], "processes": [{"type": "polytropic", "start": "S", "end": "E",
             "target": {"h": 40}}]}]})",
         "this process takes no \"target\" of \"h\" alone"},
        {layer + s + R"(], "processes": [{"type": "boiling", "start": "S", "end": "E"}]}]})",
         "\"type\" must be heating"},
        {layer + s + R"(, {"name": "T", "t": 22, "phi": 40}], "processes": [{"type":
             "heatRecovery", "start": "S", "end": "A", "extract": "T", "exhaust": "B",
             "temperatureEfficiency": 0.7, "humidityEfficiency": 0.5}]}]})",
         "\"humidityEfficiency\" is only for the enthalpy kind"},
        {layer + s + R"(, {"name": "T", "t": 22, "phi": 40}], "processes": [{"type":
             "heatRecovery", "start": "S", "end": "A", "extract": "T", "exhaust": "B",
             "kind": "wheel", "temperatureEfficiency": 0.7}]}]})",
         "\"kind\" must be sensible or enthalpy"},
        {layer + s + R"(, {"name": "T", "t": 22, "phi": 40}], "processes": [{"type":
             "heatRecovery", "start": "S", "end": "A", "extract": "T", "exhaust": "B",
             "kind": 2, "temperatureEfficiency": 0.7}]}]})",
         "\"kind\" must be sensible or enthalpy"},
        {layer + s + R"(], "processes": [{"type": "heatRecovery", "start": "S", "end": "A",
             "extract": "S", "exhaust": "B", "temperatureEfficiency": 0.7}]}]})",
         "the extract point must be another point"},
        {layer + s + R"(, {"name": "T", "t": 22, "phi": 40, "dryAirFlux": 0.1}], "processes": [
             {"type": "heatRecovery", "start": "S", "end": "A", "extract": "T",
             "exhaust": "B", "temperatureEfficiency": 0.7}]}]})",
         "the extract air is too little for these efficiencies"},
        {layer + s + R"(], "processes": [{"type": "fan", "start": "S", "end": "F"}]}]})",
         "(fan S->F): needs \"power\""},
        {layer + s + R"(], "processes": [{"type": "fan", "start": "S", "end": "F",
             "power": 1000, "heatShare": 1.2}]}]})",
         "\"heatShare\" must lie between 0 and 1"},
        {layer + s + R"(], "processes": [{"type": "mixing", "start": "S", "second": "S",
             "end": "M", "removeFog": false}]}]})",
         "the second inlet must be another point"},
        {layer + s + R"(, {"name": "T", "t": 10, "x": 0.005}], "processes": [{"type": "mixing",
             "start": "S", "second": "T", "end": "M", "fogFreeName": "M"}]}]})",
         "\"fogFreeName\" must differ from \"end\""},
        {layer + s + R"(, {"name": "T", "t": 10, "x": 0.005}], "processes": [{"type": "mixing",
             "start": "S", "second": "T", "end": "M"}]}]})",
         "needs \"fogFreeName\""},
        {layer + s + R"(, {"name": "T", "t": 10, "x": 0.005}], "processes": [{"type": "mixing",
             "start": "S", "second": "T", "end": "M", "factor": 1.5, "removeFog": false}]}]})",
         "\"factor\" must lie between 0.01 and 0.99"},
        {layer + s + R"(], "processes": [{"type": "room", "inlet": "S", "end": "R",
             "roomTemperature": 24, "roomHumidity": 50, "heatGains": 5000,
             "inletTemperature": 24}]}]})",
         "(room S->R): Wrong parameters set for inlet air flux calculation."},
        {layer + R"({"name": "O", "t": 30, "phi": 50}], "processes": [
             {"type": "cooling", "start": "O", "end": "C", "target": {"t": 14, "phi": 95}},
             {"type": "room", "inlet": "C", "end": "R", "roomTemperature": 24,
              "roomHumidity": 50, "heatGains": 5000, "moistureGains": 1000,
              "inletTemperature": 16}]}]})",
         "layers[0].processes[1] (room C->R): The process ending at this point cannot deliver "
         "the supply air state of the room. Add a heating"},
        {R"({"edits": [{"move": "Q", "to": {"t": 20, "phi": 50}}]})",
         "edits[0]: there is no point \"Q\""},
        {R"({"edits": [{"move": "Q", "flux": "Q"}]})", "an edit is either"},
        {R"({"layers": [1, 2]})", "layers[0]: must be an object"},
        {R"({"layers": [{"name": "L",}]})", "at line 1, column 26"},
    };
    const std::string output = File("out.hxc");
    for (const Case& c : cases) {
        WriteFileText(File("bad.json"), c.description);
        const CliRun run = RunPsycharCli({"build", File("bad.json"), "-o", output});
        EXPECT_EQ(run.exitCode, exitFile) << c.description;
        ExpectOneErrorLine(run, "build");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(output)) << c.description;
    }
}

TEST_F(BuildCommandTest, AFailedBuildLeavesAnExistingFileAsItWas) {
    const std::string chart = NewChartFile("kept.hxc");
    const std::string before = ReadFileText(chart);
    WriteFileText(File("bad.json"), R"({"layers": [{"name": "L", "points": [{"name": "P"}]}]})");
    EXPECT_EQ(RunPsycharCli({"build", File("bad.json"), "-o", chart}).exitCode, exitFile);
    EXPECT_EQ(ReadFileText(chart), before);
}

TEST_F(BuildCommandTest, BadCommandLinesAndFiles) {
    WriteFileText(File("ok.json"), "{}");
    WriteFileText(File("big.json"), std::string(1024 * 1024 + 1, ' '));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"build"}, exitUsage},
        {{"build", File("ok.json")}, exitUsage},
        {{"build", File("ok.json"), "-o"}, exitUsage},
        {{"build", File("ok.json"), File("x.json"), "-o", File("a.hxc")}, exitUsage},
        {{"build", File("missing.json"), "-o", File("a.hxc")}, exitFile},
        {{"build", File("big.json"), "-o", File("a.hxc")}, exitFile},
        {{"build", folder_.string(), "-o", File("a.hxc")}, exitFile},
        {{"build", File("ok.json"), "-o", File("no/folder/a.hxc")}, exitFile},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        ExpectOneErrorLine(run, "build");
    }
    const CliRun ok = RunPsycharCli({"build", File("ok.json"), "--output", File("a.hxc")});
    EXPECT_EQ(ok.exitCode, exitOk) << ok.err;
    EXPECT_TRUE(std::filesystem::exists(File("a.hxc")));
}

// A description of 1 MiB whose settings hold 131,000 distinct keys is read and refused for
// its first unknown setting.
TEST_F(BuildCommandTest, ADescriptionOfManyKeysIsRefused) {
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-";
    std::string settings;
    for (int i = 0; i < 131000; ++i) {
        settings += i > 0 ? ",\"" : "\"";
        settings += {alphabet[i % 64], alphabet[i / 64 % 64], alphabet[i / 4096]};
        settings += "\":0";
    }
    WriteFileText(File("keys.json"), "{\"settings\": {" + settings + "}}");
    ASSERT_LE(std::filesystem::file_size(File("keys.json")), 1024u * 1024u);
    const CliRun run = RunPsycharCli({"build", File("keys.json"), "-o", File("keys.hxc")});
    EXPECT_EQ(run.exitCode, exitFile);
    ExpectOneErrorLine(run, "build");
    EXPECT_NE(run.err.find("unknown setting \"000\""), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(File("keys.hxc")));
}

} // namespace
