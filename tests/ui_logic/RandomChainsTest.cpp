#include "ChartInteractionFixture.h"

#include "../process/ChainFluxes.h"
#include "document/AirProcess.h"
#include "document/Layer.h"

#include <cmath>
#include <random>
#include <regex>
#include <sstream>

namespace {

// Chains of every kind of process built with the mouse from random states, then points of
// them dragged to random states: whatever the user does, every state and parameter stays a
// number, the fluxes add up, and no text of a process shows NaN, infinity or "-0".
class RandomChainsTest : public ChartInteractionTest {
protected:
    void Drag(PagePoint from, PagePoint to) {
        constexpr int steps = 6;
        Move(from);
        Press(from);
        for (int step = 1; step <= steps; ++step)
            Move({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps},
                 true);
        machine.OnLeftButtonUp(to);
    }

    // An unsaturated state between -10 and 45 °C.
    ChartState RandomState() {
        std::uniform_real_distribution<double> humidity(0.001, 0.03);
        std::uniform_real_distribution<double> temperature(-10.0, 45.0);
        const double t = temperature(random);
        const double saturated = document.GetDiagramPoint()->air.HumidityRatio(t, 1.0);
        const double x = std::min(humidity(random), 0.9 * saturated);
        return {x, CAir::Enthalpy(x, t)};
    }
    int Pick(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }

    void AnswerDialogsAtRandom() {
        processDialogs.endPoint = [](EndPointDlgModel&) {};
        processDialogs.cooling = [this](CoolingDlgModel& model) {
            model.Slider().SetPosition(Pick(26));
        };
        processDialogs.spraying = [this](SprayingDlgModel& model) { model.adiabatic = Pick(2); };
        processDialogs.steam = [this](MoisteningDlgModel& model) {
            model.SetText(MoisteningDlgModel::Enthalpy, Pick(2) ? "2675" : "0");
        };
        processDialogs.mixing = [this](MixingDlgModel& model) {
            if (Pick(2))
                model.SetFactorMode(MixingDlgModel::CalculateFromFluxes);
            else
                model.Slider().SetPosition(1 + Pick(99));
            model.removeFog = Pick(2);
        };
    }

    // What is wrong with the layer's objects, in both units; empty when nothing is.
    std::string Faults() {
        static const std::regex badNumber("nan|inf|-0(\\.0+)?( |$)", std::regex::icase);
        std::ostringstream faults;
        for (const bool perSecond : {false, true}) {
            for (const auto& object : document.GetActiveLayer()->GetObjects()) {
                if (const auto* point = dynamic_cast<const CAirPoint*>(object.get())) {
                    if (!std::isfinite(point->air.x) || !std::isfinite(point->air.h) ||
                        !std::isfinite(point->dryAirFlux) || point->air.x < 0.0)
                        faults << " point " << point->GetName() << " (" << point->air.x << ", "
                               << point->air.h << ", " << point->dryAirFlux << ")";
                }
                auto* process = dynamic_cast<CAirProcess*>(object.get());
                if (process == nullptr)
                    continue;
                if (!std::isfinite(process->GetParameter1()) ||
                    !std::isfinite(process->GetParameter2()))
                    faults << " parameters of " << process->GetNameText();
                process->BuildTexts(perSecond);
                for (const std::string* text :
                     {&process->GetPowerText(), &process->GetMoistureFluxText(),
                      &process->GetInitialFluxText(), &process->GetFinalFluxText(),
                      &process->GetTempDifferenceText(), &process->GetNotesText()})
                    if (std::regex_search(*text, badNumber))
                        faults << " " << process->GetNameText() << ": \"" << *text << "\"";
            }
        }
        return faults.str();
    }

    std::mt19937 random;
};

TEST_F(RandomChainsTest, BuildingAndMovingKeepNumbersFluxesAndTextsSound) {
    const ProcessType kinds[] = {ProcessType::Heating,  ProcessType::Cooling,
                                 ProcessType::Spraying, ProcessType::SteamInjection,
                                 ProcessType::Mixing,   ProcessType::Polytropic};
    AnswerDialogsAtRandom();
    for (unsigned seed = 1; seed <= 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        random.seed(seed);
        document.NewDocument();
        // The machine hears of the new document's objects as its view would: the hovered
        // object of the previous document is gone.
        machine.OnUpdate(HINT_REBUILD, nullptr);
        pointCounter = 0;
        const ChartState first = RandomState();
        CAirPoint* last = AddPointAt(first.x, first.h, "A");
        last->dryAirFlux = 1.0;
        for (int k = 0; k < 4; ++k) {
            const ProcessType type = kinds[Pick(6)];
            machine.OnCreateProcess(type);
            if (type == ProcessType::Mixing) {
                const ChartState state = RandomState();
                CAirPoint* second = AddPointAt(state.x, state.h, "B" + std::to_string(k));
                second->dryAirFlux = 0.3 + k;
                Drag(last->GetPagePosition(), second->GetPagePosition());
            } else {
                const ChartState end = RandomState();
                Drag(last->GetPagePosition(), PageAt(end.x, end.h));
            }
            // The chain goes on from its last end, past a fog removal.
            while (last->outProcess != nullptr)
                last = last->outProcess->GetEndPoint();
            EXPECT_EQ(Faults(), "") << "after a new " << static_cast<int>(type);
            EXPECT_TRUE(ChainFluxesConsistent(document));
        }
        machine.OnSelectObject();
        for (int move = 0; move < 8; ++move) {
            std::vector<CAirPoint*> points;
            for (const auto& object : document.GetActiveLayer()->GetObjects())
                if (auto* point = dynamic_cast<CAirPoint*>(object.get()))
                    points.push_back(point);
            CAirPoint* moved = points[Pick(static_cast<int>(points.size()))];
            const std::string name = moved->GetName();
            const ChartState to = RandomState();
            Drag(moved->GetPagePosition(), PageAt(to.x, to.h));
            EXPECT_EQ(Faults(), "") << "after moving " << name;
            EXPECT_TRUE(ChainFluxesConsistent(document)) << "after moving " << name;
        }
    }
}

} // namespace
