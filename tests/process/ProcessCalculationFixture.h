#pragma once

#include "ChainFluxes.h"
#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/ProcessStates.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeWindowColor.h"
#include "support/RecordingView.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A new document at 100000 Pa with its active "Layer1", English texts with a decimal point
// and a recording view, with helpers that place points and build processes the way the
// chart view creates them (start, second inlet, end point attached, added to the layer).
// Every test checks ChainFluxesConsistent after each operation on the chain; Connect does
// it itself.
//
// The start state of most figures: S at 30 °C and x = 0.012 kg/kg (h = 60.87 kJ/kg, dew
// point 16.63 °C).
class ProcessCalculationTest : public ::testing::Test {
protected:
    ProcessCalculationTest() {
        document.NewDocument();
        layer = document.GetActiveLayer();
        document.AddView(&view);
    }
    ~ProcessCalculationTest() override { document.RemoveView(&view); }

    // A point at humidity ratio x (kg/kg) and temperature t (°C) with the dry-air flux m
    // (kg/s); t at or above the dew point of x gives an unsaturated state.
    CAirPoint* AddPoint(const std::string& name, double x, double t, double m = 1.0) {
        CAirPoint* point = document.AddPoint(x, Calculator().EnthalpyAt(x, t), name, {});
        EXPECT_NE(point, nullptr) << name;
        point->dryAirFlux = m;
        return point;
    }
    CAirPoint* AddStateAt(const std::string& name, ChartState state, double m = 1.0) {
        CAirPoint* point = document.AddPoint(state.x, state.h, name, {});
        EXPECT_NE(point, nullptr) << name;
        point->dryAirFlux = m;
        return point;
    }
    CAirPoint* AddStart() { return AddPoint("S", 0.012, 30.0); }

    // A process of the type created on start with the parameters, not yet completed.
    std::unique_ptr<CAirProcess> NewProcess(ProcessType type, CAirPoint* start,
                                            double parameter1 = 0.0, double parameter2 = 0.0,
                                            int option = 0) {
        auto process = std::make_unique<CAirProcess>(type, option);
        process->SetParameter1(parameter1);
        process->SetParameter2(parameter2);
        process->SetStartPoint(start);
        return process;
    }

    // A completed process from start (and second, for a mixing) to end, on the layer. The
    // end takes its flux by AttachEndPoint.
    CAirProcess* Connect(ProcessType type, CAirPoint* start, CAirPoint* end,
                         double parameter1 = 0.0, double parameter2 = 0.0, int option = 0,
                         CAirPoint* second = nullptr) {
        std::unique_ptr<CAirProcess> process =
            NewProcess(type, start, parameter1, parameter2, option);
        if (second != nullptr)
            process->SetSecondPoint(second);
        process->AttachEndPoint(end);
        CAirProcess* added = process.get();
        layer->AddObject(std::move(process));
        EXPECT_TRUE(added->IsLinked());
        EXPECT_TRUE(ChainFluxesConsistent(document))
            << "connecting " << start->GetName() << "->" << end->GetName();
        return added;
    }

    // The document's moist-air formulas at its pressure.
    const CAir& Calculator() const { return document.GetDiagramPoint()->air; }
    const CAxisCrdSys* Coords() const { return document.GetCoordSystem(); }
    PagePoint PageOf(ChartState state) const { return ToPage(Coords(), state); }
    PagePoint PageAt(double x, double t) const {
        return PageOf({x, Calculator().EnthalpyAt(x, t)});
    }
    // The chart state of a page position.
    ChartState StateAtPage(PagePoint page) const { return FromPage(Coords(), page); }

    const ScopedLanguage language;
    FakeWindowColor windowColor; // before the document, which takes its window colour from it
    CPsycharDoc document;
    RecordingView view;
    CLayer* layer = nullptr;
};

// Tolerances of states read back from a page position. One page unit (0.1 mm) of the
// default chart is 3.4e-5 kg/kg across and 0.089 kJ/kg up, and a step across changes h by
// 0.089 kJ/kg as well (the lines of constant h are oblique); ChartToPage rounds by at most
// half a unit each way.
constexpr double pageX = 2e-5;
constexpr double pageH = 0.1;
