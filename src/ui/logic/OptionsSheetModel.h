#pragma once

#include "chart/ChartPresets.h"
#include "ui/logic/AxisPageModel.h"
#include "ui/logic/ChartPageModel.h"
#include "ui/logic/CursorPageModel.h"
#include "ui/logic/GridPageModel.h"
#include "ui/logic/IsolinesPageModel.h"

#include <array>
#include <optional>

class CPsycharDoc;
class IEditHistory;

// The rules of the options sheet over its six pages: what each page starts with, the
// changed tracking, Apply (every page written back at once and pushed into the chart),
// Default (the active page's built-in values written straight into the document) and how
// the sheet ends.
//
// One apply is one step of the history. Default writes into the document before any
// apply: its values belong to the step of the next apply, or, when the sheet is cancelled,
// to a step of their own (the document keeps them, so it is marked modified; the file
// would differ from what was saved).
class COptionsSheetModel {
public:
    enum Page { Diagram, HumidityRatioAxis, EnthalpyAxis, Grid, Isolines, Cursor, pageCount };

    // A refusal and the page that made it.
    struct Refusal {
        int page;
        FieldRefusal field;
    };

    // Every page copies its values from the document. history may be none.
    COptionsSheetModel(CPsycharDoc& document, IEditHistory* history);

    CChartPageModel diagram;
    CAxisPageModel humidityRatioAxis{CAxisPageModel::Quantity::HumidityRatio};
    CAxisPageModel enthalpyAxis{CAxisPageModel::Quantity::Enthalpy};
    CGridPageModel grid;
    CIsolinesPageModel isolines;
    CCursorPageModel cursor;
    COptionsPage& GetPage(int page);

    // The sheet starts changed, so that even OK without a change refits the chart.
    bool IsChanged() const { return changed; }
    // A page was edited: it is modified (Apply applies) and the sheet changed.
    void MarkModified(int page);
    bool IsModified(int page) const { return modified[page]; }
    bool IsAnyPageModified() const;
    // The Grid and Isolines pages set up the states of their controls when first shown and
    // count that as a change.
    void OnPageShown(int page);

    // Leaving a page: its data exchange.
    std::optional<FieldRefusal> LeavePage(int page) const { return pages[page]->Validate(); }
    // Apply, and the apply of OK: every page validated in order, then written back and
    // checked as the file reader checks a record; the first refusal changes nothing. When
    // the sheet changed, the settings reach the document (pushed, recomputed, HINT_CHART_REFIT) and
    // the flag is cleared; a document whose settings this leaves as they were only hears
    // HINT_CHART_REFIT and is not marked modified.
    std::optional<Refusal> Apply();
    // A chart preset: as Default, its axes, isoline steps and stamp size go into the
    // document's settings (the diagram and isoline pages' other values as they stand) and
    // the pages take them again, modified; the next apply draws them as one step with the
    // sheet's other changes, and a cancel keeps them as a step of their own.
    void ApplyPreset(ChartPreset preset);
    // Default on the page: its built-in values go into the document's settings (not yet
    // into the chart), the page takes them again and is modified.
    void RestoreDefaults(int page);
    // The sheet was cancelled: the views redraw (HINT_REBUILD); what Default wrote since the last
    // apply stays and is pushed into the chart as a step of its own.
    void Cancel();

private:
    void Load();
    void BeginEditOnce();
    void EndEdit();

    CPsycharDoc& document;
    IEditHistory* history;
    std::array<COptionsPage*, pageCount> pages;
    std::array<bool, pageCount> modified = {};
    std::array<bool, pageCount> shown = {};
    bool changed = true;
    bool editOpen = false;
    bool defaultsWritten = false;
};
