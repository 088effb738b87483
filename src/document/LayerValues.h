#pragma once

#include "chart/ChartState.h"

#include <vector>

class CAirPoint;
class CAirProcess;
class CLayer;

// The states and fluxes of the points and the parameters of the processes on a layer, as
// they were before a change that may have to be taken back (a room process whose supply
// the chain does not keep).
class LayerValues {
public:
    explicit LayerValues(const CLayer& layer);
    // Every point and process takes back what it had.
    void Restore() const;

private:
    struct PointValues {
        CAirPoint* point;
        ChartState state;
        double flux;
    };
    struct ProcessValues {
        CAirProcess* process;
        double parameter1;
        double parameter2;
    };
    std::vector<PointValues> points;
    std::vector<ProcessValues> processes;
};
