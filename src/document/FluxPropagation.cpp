#include "document/FluxPropagation.h"

#include "document/AirPoint.h"
#include "document/AirProcess.h"

#include <vector>

namespace {

enum class Rule { Forward, Backward };

// The points whose rules are still to run. The steps push the points they set and the walk
// runs them from a list rather than by recursion, so that long chains need no deep stack.
// Every chain is walked once in each direction: a point has at most one incoming and one
// outgoing process.
class FluxWalk {
public:
    void Push(CAirPoint* point, Rule rule) {
        if (point != nullptr)
            pending.push_back({point, rule});
    }

    void StepForward(CAirProcess& process) {
        CAirPoint* start = process.GetStartPoint();
        CAirPoint* second = process.GetSecondPoint();
        CAirPoint* end = process.GetEndPoint();
        if (start == nullptr || second == nullptr || end == nullptr)
            return;
        if (process.GetType() != ProcessType::Mixing) {
            end->dryAirFlux = start->dryAirFlux;
            NoteFluxDependent(process);
            Push(end, Rule::Forward);
            return;
        }
        const double share = process.GetMixFactor();
        if (!(share > 0.0))
            return;
        // Pushed in reverse, so that the end runs first as written down.
        second->dryAirFlux = (1.0 - share) * start->dryAirFlux / share;
        Push(second, Rule::Backward);
        end->dryAirFlux = start->dryAirFlux / share;
        Push(end, Rule::Forward);
    }

    void StepFromSecond(CAirProcess& process) {
        CAirPoint* start = process.GetStartPoint();
        CAirPoint* second = process.GetSecondPoint();
        CAirPoint* end = process.GetEndPoint();
        if (start == nullptr || second == nullptr || end == nullptr)
            return;
        const double share = process.GetMixFactor();
        if (!(share < 1.0))
            return;
        start->dryAirFlux = share * second->dryAirFlux / (1.0 - share);
        Push(start, Rule::Backward);
        end->dryAirFlux = second->dryAirFlux / (1.0 - share);
        Push(end, Rule::Forward);
    }

    void StepBackward(CAirProcess& process) {
        CAirPoint* start = process.GetStartPoint();
        CAirPoint* second = process.GetSecondPoint();
        CAirPoint* end = process.GetEndPoint();
        if (start == nullptr || second == nullptr || end == nullptr)
            return;
        if (process.GetType() != ProcessType::Mixing) {
            start->dryAirFlux = end->dryAirFlux;
            NoteFluxDependent(process);
            Push(start, Rule::Backward);
            return;
        }
        const double share = process.GetMixFactor();
        second->dryAirFlux = (1.0 - share) * end->dryAirFlux;
        Push(second, Rule::Backward);
        start->dryAirFlux = share * end->dryAirFlux;
        Push(start, Rule::Backward);
    }

    void Run() {
        while (!pending.empty()) {
            const auto [point, rule] = pending.back();
            pending.pop_back();
            if (rule == Rule::Forward)
                ForwardRule(*point);
            else if (point->inProcess != nullptr)
                StepBackward(*point->inProcess);
        }
        // Once every flux is set, the ends that depend on them follow.
        for (CAirProcess* process : fluxDependent)
            process->UpdateEnd();
        fluxDependent.clear();
    }

    void ForwardRule(CAirPoint& point) {
        CAirProcess* out = point.outProcess;
        if (out == nullptr)
            return;
        if (out->GetType() == ProcessType::Mixing && out->GetSecondPoint() == &point &&
            out->GetStartPoint() != &point)
            StepFromSecond(*out);
        else
            StepForward(*out);
    }

private:
    // A fan's rise and a heat recovery's balance depend on the fluxes.
    void NoteFluxDependent(CAirProcess& process) {
        if (process.GetFanInputs() != nullptr || process.GetRecoveryPartner() != nullptr)
            fluxDependent.push_back(&process);
    }

    struct Pending {
        CAirPoint* point;
        Rule rule;
    };
    std::vector<Pending> pending;
    std::vector<CAirProcess*> fluxDependent;
};

} // namespace

void CAirProcess::PropagateFluxForward() {
    FluxWalk walk;
    walk.StepForward(*this);
    walk.Run();
}

void CAirProcess::PropagateFluxFromSecond() {
    if (type != ProcessType::Mixing)
        return;
    FluxWalk walk;
    walk.StepFromSecond(*this);
    walk.Run();
}

void CAirProcess::PropagateFluxBackward() {
    FluxWalk walk;
    walk.StepBackward(*this);
    walk.Run();
}

void PropagateUserFlux(CAirPoint& point) {
    if (point.inProcess != nullptr)
        point.inProcess->PropagateFluxBackward();
    FluxWalk walk;
    walk.ForwardRule(point);
    walk.Run();
}
