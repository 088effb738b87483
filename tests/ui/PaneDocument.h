#pragma once

#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"
#include "support/RecordingView.h"
#include "support/ScopedLanguage.h"
#include "thermo/Air.h"

#include <memory>
#include <string>

// A new English document with the decimal point, its active "Layer1" and a recording
// view, with helpers that add layers, points and heating processes the way the commands
// do, each announced with its hint.
class PaneDocument {
public:
    PaneDocument() {
        document.NewDocument();
        document.AddView(&view);
    }
    ~PaneDocument() { document.RemoveView(&view); }
    PaneDocument(const PaneDocument&) = delete;
    PaneDocument& operator=(const PaneDocument&) = delete;

    // A visible layer of the colour, not active (hint 5).
    CLayer* AddLayer(const std::string& name, COLORREF color = RGB(0, 0, 255)) {
        CLayer* layer = document.AddLayer(name, color, true);
        document.UpdateAllViews(nullptr, HINT_LAYER_ADDED, layer);
        return layer;
    }

    // A point on the active layer at x (kg/kg) and the dry-bulb temperature t (°C) of
    // unsaturated air (hint 7).
    CAirPoint* AddPoint(const std::string& name, double x, double t) {
        CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, t), name, {});
        document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, point);
        return point;
    }

    // A heating on the active layer from a new point at 20 °C to a new point at 30 °C,
    // both named after the process (hint 7 for the points and for the process).
    CAirProcess* AddHeating(const std::string& name) {
        CAirPoint* start = AddPoint(name + "s", 0.008, 20.0);
        CAirPoint* end = AddPoint(name + "e", 0.008, 30.0);
        auto process = std::make_unique<CAirProcess>(ProcessType::Heating);
        process->SetStartPoint(start);
        process->AttachEndPoint(end);
        CAirProcess* added = process.get();
        document.GetActiveLayer()->AddObject(std::move(process));
        document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, added);
        return added;
    }

    const ScopedLanguage language;
    FakeUiServices services; // before the document, which takes its window colour from it
    CPsycharDoc document;
    RecordingView view;
};
