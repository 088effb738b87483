#pragma once

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"
#include "support/RecordingView.h"
#include "support/ScopedLanguage.h"
#include "ui/logic/AirPointDlgModel.h"
#include "ui/logic/AirPointEditDlgModel.h"
#include "ui/logic/ChartInteraction.h"
#include "ui/logic/CoolingDlgModel.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/EndPointDlgModel.h"
#include "ui/logic/FanDlgModel.h"
#include "ui/logic/HeatRecoveryDlgModel.h"
#include "ui/logic/MixingDlgModel.h"
#include "ui/logic/MoisteningDlgModel.h"
#include "ui/logic/PointDialogs.h"
#include "ui/logic/ProcessDialogs.h"
#include "ui/logic/RoomProcessDlgModel.h"
#include "ui/logic/SprayingDlgModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Records the edit history's calls as "begin LABEL", "end" and "abandon".
class RecordingHistory : public IEditHistory {
public:
    void BeginEdit(const std::string& label) override { calls.push_back("begin " + label); }
    void EndEdit() override { calls.push_back("end"); }
    void AbandonEdit() override { calls.push_back("abandon"); }
    std::vector<std::string> calls;
};

// The window around the machine: counts repaint requests and keeps the cursor set.
class FakeViewHost : public IChartViewHost {
public:
    void DropZoomTool() override { ++zoomToolDrops; }
    void InvalidateOverlay() override { ++overlayRepaints; }
    void InvalidatePicture() override { ++pictureRepaints; }
    void SetCursor(ViewCursor shape) override { cursor = shape; }
    double PageUnitsPerPixel() const override { return unitsPerPixel; }

    int zoomToolDrops = 0;
    int overlayRepaints = 0;
    int pictureRepaints = 0;
    std::optional<ViewCursor> cursor;
    double unitsPerPixel = 0.0; // none: no screen
};

// The dialogs as the user answers them: each runs the script the test gives it on the
// dialog's model (typing, choosing, pressing), then closes with the script's answer.
// Without a script a dialog is cancelled. Counts how often each was shown.
class FakePointDialogs : public IPointDialogs {
public:
    NewPointAnswer RunNewPointDialog(AirPointDlgModel& model) override {
        ++newPointRuns;
        return newPoint ? newPoint(model) : NewPointAnswer::Cancel;
    }
    bool RunEditPointDialog(AirPointEditDlgModel& model) override {
        ++editPointRuns;
        return editPoint ? editPoint(model) : false;
    }

    std::function<NewPointAnswer(AirPointDlgModel&)> newPoint;
    std::function<bool(AirPointEditDlgModel&)> editPoint;
    int newPointRuns = 0;
    int editPointRuns = 0;
};

// The process creation dialogs as the user answers them: each runs the script the test
// gives it on the dialog's model and answers OK, or is cancelled without a script.
class FakeProcessDialogs : public IProcessDialogs {
public:
    bool RunEndPointDialog(EndPointDlgModel& model) override { return Run(endPoint, model); }
    bool RunCoolingDialog(CoolingDlgModel& model) override { return Run(cooling, model); }
    bool RunSprayingDialog(SprayingDlgModel& model) override { return Run(spraying, model); }
    bool RunMoisteningDialog(MoisteningDlgModel& model) override { return Run(steam, model); }
    bool RunMixingDialog(MixingDlgModel& model) override { return Run(mixing, model); }
    bool RunRoomProcessDialog(RoomProcessDlgModel& model) override { return Run(room, model); }
    bool RunFanDialog(FanDlgModel& model) override { return Run(fan, model); }
    bool RunHeatRecoveryDialog(HeatRecoveryDlgModel& model) override {
        return Run(heatRecovery, model);
    }

    std::function<void(EndPointDlgModel&)> endPoint;
    std::function<void(CoolingDlgModel&)> cooling;
    std::function<void(SprayingDlgModel&)> spraying;
    std::function<void(MoisteningDlgModel&)> steam;
    std::function<void(MixingDlgModel&)> mixing;
    std::function<void(RoomProcessDlgModel&)> room;
    std::function<void(FanDlgModel&)> fan;
    std::function<void(HeatRecoveryDlgModel&)> heatRecovery;
    int runs = 0;

private:
    template <typename Model> bool Run(const std::function<void(Model&)>& script, Model& model) {
        ++runs;
        if (!script)
            return false;
        script(model);
        return true;
    }
};

// A new document with its chart view's machine. The view is `view` (the sender of the
// machine's own hints); `observer` is another view of the document and records what the
// other panes receive.
class ChartInteractionTest : public ::testing::Test {
protected:
    ChartInteractionTest() {
        pointCounter = 0;
        document.NewDocument();
        document.AddView(&view);
        document.AddView(&observer);
    }
    ~ChartInteractionTest() override {
        document.RemoveView(&observer);
        document.RemoveView(&view);
    }

    PagePoint PageAt(double x, double h) const {
        return document.GetCoordSystem()->ChartToPage(x, h);
    }
    PagePoint InsideChart() const { return PageAt(0.008, 40.0); }
    PagePoint OutsideChart() const {
        const PageRect area = document.GetChartArea()->GetRect().Normalized();
        return {area.right + 50, area.top + 50};
    }

    // A pointer move as the view delivers it: the cursor update first, then the move.
    void Move(PagePoint point, bool buttonDown = false) {
        if (const auto cursor = machine.OnSetCursor(point))
            host.cursor = cursor;
        machine.OnMouseMove(point, buttonDown);
    }
    void Press(PagePoint point) {
        machine.OnSetCursor(point);
        machine.OnLeftButtonDown(point);
    }
    // Press and release where the pointer is, as a click.
    void Click(PagePoint point) {
        Move(point);
        Press(point);
        machine.OnLeftButtonUp(point);
    }

    CAirPoint* AddPointAt(double x, double h, const std::string& name) {
        CAirPoint* point = document.AddPoint(x, h, name, {});
        document.SetModifiedFlag(false);
        return point;
    }

    const ScopedLanguage language;
    FakeUiServices services;
    CPsycharDoc document;
    RecordingView view;
    RecordingView observer;
    RecordingHistory history;
    FakeViewHost host;
    FakePointDialogs dialogs;
    FakeProcessDialogs processDialogs;
    ChartInteraction machine{document, &view, history, host, dialogs, processDialogs};
};
