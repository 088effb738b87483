#pragma once

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

// Whether the dry-air fluxes of every linked process of the document's user layers add up:
// a process's outlet carries its inlet's flux, a mixing's outlet the sum of its inlets, with
// the first inlet carrying the share f = parameter1 of it. A mixing whose point lies on one
// inlet (f = 0 or 1) takes its whole outlet from that inlet; the absent inlet carries
// nothing into the mixture, whatever its own flux.
inline ::testing::AssertionResult ChainFluxesConsistent(const CPsycharDoc& document) {
    std::ostringstream faults;
    const auto same = [](double a, double b) {
        return std::abs(a - b) <= 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
    };
    for (const auto& layer : document.GetLayers()) {
        for (const auto& object : layer->GetObjects()) {
            const auto* process = dynamic_cast<const CAirProcess*>(object.get());
            if (process == nullptr || !process->IsLinked())
                continue;
            const double m1 = process->GetStartPoint()->dryAirFlux;
            const double m2 = process->GetSecondPoint()->dryAirFlux;
            const double mE = process->GetEndPoint()->dryAirFlux;
            const double f = process->GetParameter1();
            bool holds = false;
            if (process->GetType() != ProcessType::Mixing)
                holds = same(m1, mE);
            else if (f == 0.0)
                holds = same(m2, mE);
            else if (f == 1.0)
                holds = same(m1, mE);
            else
                holds = same(m1, f * mE) && same(m2, (1.0 - f) * mE);
            if (!holds)
                faults << "\n  " << layer->GetName() << ": " << process->GetName() << " "
                       << process->GetStartPoint()->GetName() << " " << m1 << " + "
                       << process->GetSecondPoint()->GetName() << " " << m2 << " (f = " << f
                       << ") -> " << process->GetEndPoint()->GetName() << " " << mE;
        }
    }
    if (faults.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fluxes that do not add up:" << faults.str();
}
