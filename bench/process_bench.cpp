// Cost of moving the first point of a long chain of processes: the point's user-move
// dispatch (UpdateLinked: the incoming process adapts, then the outgoing one and everything
// downstream recompute their ends). The chain repeats heating, cooling, steam injection,
// plain spraying, mixing with a side inlet, fog removing and a polytropic process, so that
// every kind of end update runs; the polytropic end brings each block back to the same
// state, so that the states stay on the chart however long the chain.
//
// BM_MoveChainStart/N runs chains of N processes; the counter per_process is the time per
// process of the chain, and the two sizes show that it grows linearly. Most of it is the
// moist-air state each moved point computes (CAir::SetXH) and the dew points the process
// rules read.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

class ChainDocument {
public:
    explicit ChainDocument(int processCount) {
        document.NewDocument();
        layer = document.GetActiveLayer();
        first = Point(0.008, 20.0);
        CAirPoint* point = first;
        for (int index = 0; index < processCount; ++index)
            point = Append(index % blockLength, point);
        first->outProcess->UpdateEnd();
    }

    CAirPoint* First() const { return first; }
    // Whether every point down the chain holds a finite state.
    bool IsFinite() const {
        for (const CAirPoint* point = first; point != nullptr;
             point = point->outProcess ? point->outProcess->GetEndPoint() : nullptr) {
            if (!std::isfinite(point->air.x) || !std::isfinite(point->air.h))
                return false;
        }
        return true;
    }
    // The document's moist-air formulas at its pressure.
    const CAir& Air() const { return document.GetDiagramPoint()->air; }

private:
    static constexpr int blockLength = 7;

    CAirPoint* Point(double x, double t) {
        const std::string name = "P" + std::to_string(++pointCount);
        return document.AddPoint(x, Air().EnthalpyAt(x, t), name, {});
    }

    // The next process of the block from the point; returns its end.
    CAirPoint* Append(int kind, CAirPoint* start) {
        switch (kind) {
        case 0:
            return Connect(ProcessType::Heating, start, 0.0, 0.0, 0, Point(0.008, 35.0));
        case 1:
            return Connect(ProcessType::Cooling, start, 0.1, 12.0, 0, Point(0.007, 15.0));
        case 2:
            return Connect(ProcessType::SteamInjection, start, 2675.0, 0.0, 0, Point(0.010, 16.0));
        case 3:
            return Connect(ProcessType::Spraying, start, 0.9, 15.0, 0, Point(0.010, 16.0));
        case 4:
            return Connect(ProcessType::Mixing, start, 0.7, 0.0, 1, Point(0.009, 15.0),
                           Point(0.006, 10.0));
        case 5:
            return Connect(ProcessType::FogRemoving, start, 0.0, 0.0, 0, Point(0.009, 15.0));
        default:
            return Connect(ProcessType::Polytropic, start, 0.0, 0.0, 0, Point(0.008, 20.0));
        }
    }

    CAirPoint* Connect(ProcessType type, CAirPoint* start, double parameter1, double parameter2,
                       int option, CAirPoint* end, CAirPoint* second = nullptr) {
        auto process = std::make_unique<CAirProcess>(type, option);
        process->SetParameter1(parameter1);
        process->SetParameter2(parameter2);
        process->SetStartPoint(start);
        if (second != nullptr)
            process->SetSecondPoint(second);
        process->AttachEndPoint(end);
        layer->AddObject(std::move(process));
        return end;
    }

    CPsycharDoc document;
    CLayer* layer = nullptr;
    CAirPoint* first = nullptr;
    int pointCount = 0;
};

void BM_MoveChainStart(benchmark::State& state) {
    const int processCount = static_cast<int>(state.range(0));
    ChainDocument chain(processCount);
    CAirPoint* first = chain.First();
    const double x[2] = {0.008, 0.0085};
    int step = 0;
    for (auto _ : state) {
        const double xNew = x[step++ % 2];
        first->SetValuePosition(xNew, chain.Air().EnthalpyAt(xNew, 20.0));
        benchmark::DoNotOptimize(first->UpdateLinked());
    }
    if (!chain.IsFinite())
        state.SkipWithError("the chain left the chart");
    state.counters["per_process"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * processCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveChainStart)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
