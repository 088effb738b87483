#include "ui/logic/OptionsSheetModel.h"

#include "document/ChartSettingsRecord.h"
#include "document/Hints.h"
#include "document/PsycharDoc.h"
#include "document/SettingsLimits.h"
#include "document/WindowColor.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/logic/EditHistory.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Whether the settings a file stores are equal: the saved fields of the two records, bit for
// bit, and the saturation model, which the extension block holds.
bool SameStoredSettings(const ChartSettings& a, const ChartSettings& b) {
    if (a.pointSettings.saturationOverIce != b.pointSettings.saturationOverIce)
        return false;
    std::vector<unsigned char> bytesA;
    std::vector<unsigned char> bytesB;
    const auto collect = [](std::vector<unsigned char>& bytes) {
        return [&bytes](const char*, const auto& value) {
            const auto* raw = reinterpret_cast<const unsigned char*>(&value);
            bytes.insert(bytes.end(), raw, raw + sizeof(value));
        };
    };
    ForEachSavedField(a, collect(bytesA));
    ForEachSavedField(b, collect(bytesB));
    return bytesA == bytesB;
}

// The page and field that a refusal of the whole record points at: the axis page of the
// block named, or, for the chart area's corners, the angle of the humidity ratio axis.
COptionsSheetModel::Refusal RecordRefusal(const std::string& setting, int chartStyle) {
    const bool usa = chartStyle == 1;
    int page = COptionsSheetModel::HumidityRatioAxis;
    int field = CAxisPageModel::Angle;
    const auto startsWith = [&setting](std::string_view prefix) {
        return setting.compare(0, prefix.size(), prefix) == 0;
    };
    if (startsWith("horzAxisSettings.") || startsWith("vertAxisSettings.")) {
        const bool horizontal = startsWith("horzAxisSettings.");
        page = horizontal != usa ? COptionsSheetModel::HumidityRatioAxis
                                 : COptionsSheetModel::EnthalpyAxis;
        const std::string name = setting.substr(setting.find('.') + 1);
        const char* names[] = {"minimum", "maximum", "mainUnit", "subUnit", "angle", "crossing"};
        for (int index = 0; index < CAxisPageModel::fieldCount; ++index)
            if (name == names[index])
                field = index;
    }
    return {page, {field, LoadString(IDS_CHART_OUT_OF_LIMITS)}};
}

} // namespace

COptionsSheetModel::COptionsSheetModel(CPsycharDoc& document, IEditHistory* history)
    : document(document), history(history), pages{&diagram, &humidityRatioAxis, &enthalpyAxis,
                                                  &grid,    &isolines,          &cursor} {
    humidityRatioAxis.units = document.displayUnits;
    enthalpyAxis.units = document.displayUnits;
    isolines.units = document.displayUnits;
    diagram.units = document.displayUnits;
    Load();
}

void COptionsSheetModel::Load() {
    for (COptionsPage* page : pages)
        page->Load(document.settings);
}

COptionsPage& COptionsSheetModel::GetPage(int page) {
    return *pages[page];
}

void COptionsSheetModel::MarkModified(int page) {
    modified[page] = true;
    changed = true;
}

bool COptionsSheetModel::IsAnyPageModified() const {
    return std::any_of(modified.begin(), modified.end(), [](bool m) { return m; });
}

void COptionsSheetModel::OnPageShown(int page) {
    if (shown[page])
        return;
    shown[page] = true;
    if (page == Grid || page == Isolines)
        MarkModified(page);
}

std::optional<COptionsSheetModel::Refusal> COptionsSheetModel::Apply() {
    for (int page = 0; page < pageCount; ++page)
        if (std::optional<FieldRefusal> refusal = pages[page]->Validate())
            return Refusal{page, *refusal};
    ChartSettings written = document.settings;
    for (const COptionsPage* page : pages)
        page->Store(written);
    if (std::optional<std::string> setting = FindUnusableSetting(written))
        return RecordRefusal(*setting, written.area.chartStyle);

    if (changed) {
        // Not saved, so no edit of the file: the chart is drawn again with it at once.
        if (written.area.thinLabels != document.settings.area.thinLabels)
            document.SetLabelThinning(written.area.thinLabels != 0);
        if (defaultsWritten || !SameStoredSettings(written, document.settings)) {
            BeginEditOnce();
            document.ApplySettings(written, HINT_CHART_REFIT);
            EndEdit();
        } else {
            document.UpdateAllViews(nullptr, HINT_CHART_REFIT);
        }
        changed = false;
    }
    modified.fill(false);
    return std::nullopt;
}

void COptionsSheetModel::ApplyPreset(ChartPreset preset) {
    // As Default does: into the document's settings, the chart drawn with them at the next
    // apply, whose step they belong to. The diagram and isoline pages' other values stay
    // as the user left them.
    BeginEditOnce();
    for (const Page page : {Diagram, Isolines})
        if (!pages[page]->Validate())
            pages[page]->Store(document.settings);
    ApplyChartPreset(document.settings, preset);
    defaultsWritten = true;
    for (const Page page : {Diagram, HumidityRatioAxis, EnthalpyAxis, Isolines}) {
        pages[page]->Load(document.settings);
        MarkModified(page);
    }
}

void COptionsSheetModel::RestoreDefaults(int page) {
    BeginEditOnce();
    pages[page]->StoreDefaults(document.settings, WindowColor());
    defaultsWritten = true;
    pages[page]->Load(document.settings);
    MarkModified(page);
}

void COptionsSheetModel::Cancel() {
    if (defaultsWritten) {
        const ChartSettings kept = document.settings;
        document.ApplySettings(kept, HINT_REBUILD);
        EndEdit();
    } else {
        document.UpdateAllViews(nullptr, HINT_REBUILD);
    }
}

void COptionsSheetModel::BeginEditOnce() {
    if (editOpen)
        return;
    editOpen = true;
    if (history)
        history->BeginEdit(LoadString(IDS_EDIT_OPTIONS));
}

void COptionsSheetModel::EndEdit() {
    if (editOpen && history)
        history->EndEdit();
    editOpen = false;
    defaultsWritten = false;
}
