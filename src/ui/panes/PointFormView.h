#pragma once

#include "chart/StateRanges.h"
#include "document/DocumentView.h"
#include "document/PointTexts.h"
#include "ui/logic/EditHistory.h"
#include "ui/logic/PressureEntry.h"

#include <QScrollArea>
#include <QString>

#include <array>

class CAir;
class CEditEx;
class CPsycharDoc;
class CSpinButtonCtrlEx;
class CStaticEx;
class CToolTipCtrlEx;
class QLabel;
class QToolButton;

// The point information panel of a chart window, in the document's display units: the chart's
// atmospheric pressure, and the eleven properties of the air state under the pointer with its state
// (unsaturated, water fog, ice fog). Twelve rows of an icon, "=", a value and its unit, then the
// state line with its icon. The pressure changes at once with each step of the spin button beside
// it (the Up and Down keys 1 hPa, Page Up and Page Down 10 hPa; 0.01 and 0.1 psi in inch-pound),
// with a pressure typed in hPa (psia) and Enter, and with the button that takes the pressure of an
// altitude; each change is one undoable edit. A typed pressure outside the chart's range is refused
// with a message and changes nothing; the other values are read-only.
//
// The panel follows the diagram point: HINT_POINTER_STATE with an air point shows that point's
// state, HINT_CLEAR_PANEL empties the values. It keeps the pressure and the value texts itself and
// holds no link to the point it shows.
//
// The panel registers with its document for the hints and unregisters when destroyed; the
// document must outlive it.
class CPointFormView : public QScrollArea, public CDocumentView {
    Q_OBJECT
public:
    static constexpr int rowCount = 12; // row 1 the pressure, rows 2 to 12 the properties
    // The range of the pressure spin, hPa.
    static constexpr int lowestPressure = static_cast<int>(chartPressureRange.low / 100.0);
    static constexpr int highestPressure = static_cast<int>(chartPressureRange.high / 100.0);
    // The state icon's ids: water fog and ice fog; 0 while none is shown.
    static constexpr int waterFogIcon = 117;
    static constexpr int iceFogIcon = 116;

    explicit CPointFormView(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CPointFormView() override;

    CPsycharDoc& GetDocument() const { return document; }
    // The undo history that records the panel's pressure steps; without one they are made
    // unrecorded.
    void SetEditHistory(IEditHistory* history) { editHistory = history; }

    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override;
    // A pressure, Pa, that the chart takes as the panel's own edits do (the altitude
    // dialog's); the chart's pressure again changes nothing.
    void TakePressure(double pascals);

    // The value edit of row 1 .. 12; none for another row.
    CEditEx* GetValueEdit(int row) const;
    CEditEx* GetStateEdit() const { return stateEdit; }
    CSpinButtonCtrlEx* GetPressureSpin() const { return pressureSpin; }
    QToolButton* GetAltitudeButton() const { return altitudeButton; }
    // The tooltips of the value edits and the spin.
    const CToolTipCtrlEx& GetToolTips() const { return *toolTips; }
    // The pressure the panel shows, hPa (psia in inch-pound).
    double GetPressure() const { return pressure; }
    // waterFogIcon, iceFogIcon or 0.
    int GetStateIconId() const { return stateIconId; }

signals:
    // The altitude button was pressed: the window asks for the altitude and hands its
    // pressure to TakePressure.
    void altitudeRequested();
    // The unit column shows other units: the form may want more width than before.
    void unitsShown();
    // The room kept for the zones line changed: the form may want another height.
    void zoneLinesReserved();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    // The texts of a state: every property in its format, the state text and the icon.
    void ShowState(const CAir& air);
    void ClearState();
    // The document's units into the unit column, the pressure box and its spin.
    void ShowUnits();
    // The pressure as the panel keeps it into row 1, format "%.15g" or "%.0f".
    void ShowPressure(const char* format);
    QString PressureText(const char* format) const;
    // Keeps room under the state for the zones line as it reads when a state lies in every
    // zone of the shown layers, so that no zone is cut off and the form keeps its height
    // while the pointer crosses zones.
    void ReserveZoneLines();
    // The value texts, the state text and the state icon into the controls.
    void TransferToControls();
    // One step of the spin to position hPa: the chart takes the pressure at once.
    void OnPressureSpin(int position);
    // Enter in the pressure edit: the typed pressure, or the refusal's message.
    void OnPressureEntered();
    // The pressure, Pa, into the panel and the chart, as one edit of the undo history.
    void ApplyPressure(double pascals);

    CPsycharDoc& document;
    IEditHistory* editHistory = nullptr;
    double pressure = 0.0; // in the shown unit, hPa or psia
    UnitSystem units = UnitSystem::SI;
    PressureSteps steps = PressureSteps::Of(UnitSystem::SI);
    std::array<QString, statePropertyCount> valueTexts;
    QString stateText;
    // The zones holding the shown state, or empty.
    QString zonesText;
    QLabel* zonesLabel = nullptr;
    int stateIconId = 0;

    std::array<CEditEx*, rowCount> valueEdits{};
    std::array<QLabel*, rowCount> unitLabels{};
    CSpinButtonCtrlEx* pressureSpin = nullptr;
    QToolButton* altitudeButton = nullptr;
    CEditEx* stateEdit = nullptr;
    CStaticEx* stateIcon = nullptr;
    CToolTipCtrlEx* toolTips = nullptr;
};
