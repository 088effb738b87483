#pragma once

#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <memory>
#include <string>

// A document for undo tests: on "Layer1" a chain of coolings, heatings and mixings
//   A -cooling-> B -heating-> C, C + Q -mixing-> M -cooling-> N -heating-> O, O + R -mixing-> P
// and a second layer "Layer2" with two points joined by a heating. The first layer (the new
// document's, "Layer1" in English) is active.
struct ChainDocument {
    ChainDocument() {
        document->NewDocument();
        document->SetTitle("Chain");
        const std::string first = document->GetActiveLayer()->GetName();
        A = Point("A", 0.012, 62.0);
        B = Point("B", 0.0085, 32.0);
        C = Point("C", 0.0085, 45.0);
        Q = Point("Q", 0.004, 12.0);
        M = Point("M", 0.0068, 33.0);
        N = Point("N", 0.0060, 25.0);
        O = Point("O", 0.0060, 38.0);
        R = Point("R", 0.010, 50.0);
        P = Point("P", 0.0076, 42.0);
        Join(ProcessType::Cooling, A, B, nullptr, 0.1, 8.0);
        Join(ProcessType::Heating, B, C, nullptr, 10.0, 10.0);
        Join(ProcessType::Mixing, C, M, Q, 0.6, 0.0);
        Join(ProcessType::Cooling, M, N, nullptr, 0.1, 6.0);
        Join(ProcessType::Heating, N, O, nullptr, 10.0, 10.0);
        Join(ProcessType::Mixing, O, P, R, 0.5, 0.0);

        document->AddLayer("Layer2", RGB(255, 0, 0), true);
        document->SetActiveLayer("Layer2");
        CAirPoint* inlet = Point("S", 0.007, 30.0);
        Join(ProcessType::Heating, inlet, Point("T", 0.007, 45.0), nullptr, 15.0, 15.0);
        document->SetActiveLayer(first);
        document->SetModifiedFlag(false);
    }

    CAirPoint* Point(const std::string& name, double x, double h) {
        return document->AddPoint(x, h, name, {});
    }

    CAirProcess* Join(ProcessType type, CAirPoint* start, CAirPoint* end, CAirPoint* second,
                      double parameter1, double parameter2) {
        auto process = std::make_unique<CAirProcess>(type, 0);
        process->SetParameter1(parameter1);
        process->SetParameter2(parameter2);
        process->SetStartPoint(start);
        if (second)
            process->SetSecondPoint(second);
        process->AttachEndPoint(end);
        CAirProcess* joined = process.get();
        document->GetActiveLayer()->AddObject(std::move(process));
        return joined;
    }

    // A drag of the point to the page position of (x, h) as the chart view ends it: the
    // point moves and its processes follow, reshaping the chain upstream.
    void Drag(CAirPoint& point, double x, double h) {
        int X = 0;
        int Y = 0;
        document->GetCoordSystem()->ChartToPage(x, h, X, Y);
        point.MoveTo(X, Y);
        point.UpdateLinked();
    }

    std::unique_ptr<CPsycharDoc> document = std::make_unique<CPsycharDoc>();
    CAirPoint* A;
    CAirPoint* B;
    CAirPoint* C;
    CAirPoint* Q;
    CAirPoint* M;
    CAirPoint* N;
    CAirPoint* O;
    CAirPoint* R;
    CAirPoint* P;
};
