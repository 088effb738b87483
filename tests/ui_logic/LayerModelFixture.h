#pragma once

#include "RecordingHistory.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"
#include "support/RecordingView.h"

#include <gtest/gtest.h>

// A new English document with "Layer1" (active, with a point), "Second" (with a point) and
// "Hidden" (hidden), all shown, neither modified nor heard of yet.
class LayerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        SetDecimalSeparator('.');
        document.NewDocument();
        document.AddPoint(0.01, 45.6, "P1", {});
        document.AddLayer("Second", RGB(0, 128, 0), true);
        document.SetActiveLayer("Second");
        document.AddPoint(0.012, 50.0, "P2", {});
        document.SetActiveLayer("Layer1");
        document.AddLayer("Hidden", RGB(255, 0, 0), false);
        document.settings.area.showOnlyActiveLayer = 0;
        document.SetModifiedFlag(false);
        document.AddView(&view);
    }

    CLayer* Layer(const char* name) const { return document.FindLayer(name); }

    FakeUiServices services; // before the document, which asks for the window colour
    CPsycharDoc document;
    RecordingView view;
    RecordingHistory history;
};
