#include "ui/panes/PointFormView.h"
#include "support/ScopedLanguage.h"

#include "EditorTestSupport.h"
#include "PaneDocument.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/SpinButtonCtrlEx.h"
#include "ui/controls/ToolTipCtrlEx.h"
#include "ui_logic/RecordingHistory.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// The twelve values as the panel shows them, row 1 to 12.
QStringList ShownValues(const CPointFormView& panel) {
    QStringList values;
    for (int row = 1; row <= CPointFormView::rowCount; ++row)
        values << panel.GetValueEdit(row)->text();
    return values;
}

// Sends hint 0 with a point outside any layer at the state (x, h).
void ShowPointer(PaneDocument& fixture, CAirPoint& point, double x, double h) {
    point.air.SetXH(x, h);
    fixture.document.UpdateAllViews(nullptr, HINT_POINTER_STATE, &point);
}

// Whether the state icon (control 1058) shows a picture.
bool HasStatePicture(const CPointFormView& panel) {
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (GetControlId(label) == 1058)
            return !label->pixmap().isNull();
    return false;
}

} // namespace

class PointFormViewTest : public QObject {
    Q_OBJECT
private slots:
    void InitialUpdateShowsThePressureAndZeroValues();
    void ValuesAreReadOnlyRightAlignedWithTipsAndHelpIds();
    void PointerStateShowsEveryPropertyInItsFormat();
    void DewPointBelowTheRangeShowsTheBound();
    void FogStatesShowTheirIconsAndHintThreeClears();
    void OtherObjectsAndHintsChangeNothing();
    void PressureSpinRecomputesTheChartAndMarksItModified();
    void PressureSpinStopsAtItsLimits();
    void PressureEditStepsWithTheUpAndDownKeys();
    void TypedPressureAppliesOnEnterOnly();
    void PressureOutsideTheRangeIsRefusedAndChangesNothing();
    void PressureOfAnAltitudeIsOneEdit();
    void SecondPanelFollowsThePressureOfTheFirst();
    void InchPoundShowsAndTakesItsUnits();
};

void PointFormViewTest::InitialUpdateShowsThePressureAndZeroValues() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    QCOMPARE(panel.GetPressure(), 1000.0);
    QCOMPARE(ShownValues(panel), QStringList({"1000", "0.0", "0.0", "0.0000", "0.0", "0.00", "0.00",
                                              "0.0", "0.0", "0", "0.0000", "0.0000"}));
    QCOMPARE(panel.GetStateEdit()->text(), QString());
    QCOMPARE(panel.GetStateIconId(), 0);
    QCOMPARE(panel.GetPressureSpin()->GetLower(), 200);
    QCOMPARE(panel.GetPressureSpin()->GetUpper(), 2000);
    QCOMPARE(panel.GetPressureSpin()->GetPos(), 1000);

    // A pressure that is not whole shows all its digits; the spin takes its whole part.
    PaneDocument standard;
    standard.document.settings.pointSettings.pressure = 101325.0;
    const ScopedLanguage comma(Language::English, ',');
    CPointFormView standardPanel(standard.document);
    QCOMPARE(standardPanel.GetValueEdit(1)->text(), QString("1013,25"));
    QCOMPARE(standardPanel.GetValueEdit(4)->text(), QString("0,0000"));
    QCOMPARE(standardPanel.GetPressureSpin()->GetPos(), 1013);
}

void PointFormViewTest::ValuesAreReadOnlyRightAlignedWithTipsAndHelpIds() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    const int editIds[CPointFormView::rowCount] = {1056, 1001, 1005, 1008, 1011, 1018,
                                                   1055, 1013, 1014, 1015, 1016, 1017};
    const char* tips[CPointFormView::rowCount] = {"Atmospheric pressure",
                                                  "Dry bulb temperature",
                                                  "Relative humidity",
                                                  "Humidity ratio",
                                                  "Enthalpy",
                                                  "Specific volume of wet air",
                                                  "Density of wet air",
                                                  "Dewpoint temperature",
                                                  "Wet bulb temperature",
                                                  "Vapour pressure",
                                                  "Saturation humidity ratio (t = const.)",
                                                  "Fog contents"};
    for (int row = 1; row <= CPointFormView::rowCount; ++row) {
        const CEditEx* edit = panel.GetValueEdit(row);
        // The pressure may be typed; the properties of the state are shown only.
        QCOMPARE(edit->isReadOnly(), row != 1);
        QVERIFY(edit->IsNumericOnly());
        QVERIFY(edit->alignment() & Qt::AlignRight);
        QCOMPARE(GetControlId(edit), editIds[row - 1]);
        QCOMPARE(panel.GetToolTips().TipText(edit, QPoint(1, 1)), QString(tips[row - 1]));
    }
    QCOMPARE(panel.GetValueEdit(0), nullptr);
    QCOMPARE(panel.GetValueEdit(13), nullptr);
    QCOMPARE(panel.GetToolTips().TipText(panel.GetPressureSpin(), QPoint(1, 1)),
             QString("Atmospheric pressure"));
    QCOMPARE(GetControlId(panel.GetPressureSpin()), 1057);
    QCOMPARE(GetControlId(panel.GetStateEdit()), 1019);
}

void PointFormViewTest::PointerStateShowsEveryPropertyInItsFormat() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    CAirPoint point("cursor");
    ShowPointer(fixture, point, 0.008, CAir::Enthalpy(0.008, 25.0));
    const CAir& air = point.air;
    QCOMPARE(air.state, AirState::Unsaturated);
    const auto text = [](const char* format, double value) {
        return QString::fromStdString(FormatNumber(format, value));
    };
    QCOMPARE(ShownValues(panel),
             QStringList({"1000", "25.0", text("%.1f", air.phi * 100.0), "0.0080",
                          text("%.1f", air.h), text("%.2f", air.v), text("%.2f", 1.0 / air.v),
                          text("%.1f", air.tDewPoint()), text("%.1f", air.tWetBulb()),
                          text("%.0f", air.pv), text("%.4f", air.xSat), "0.0000"}));
    QCOMPARE(panel.GetStateEdit()->text(), QString::fromStdString(StateText(air.state)));
    QVERIFY(!panel.GetStateEdit()->text().isEmpty());
    QCOMPARE(panel.GetStateIconId(), 0);
    QVERIFY(!HasStatePicture(panel));
}

void PointFormViewTest::DewPointBelowTheRangeShowsTheBound() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    CAirPoint point("cursor");
    ShowPointer(fixture, point, 0.00001, CAir::Enthalpy(0.00001, 20.0));
    QVERIFY(point.air.tDewPoint() < -50.0);
    QCOMPARE(panel.GetValueEdit(8)->text(), QString("< -50.0"));
    QCOMPARE(panel.GetValueEdit(2)->text(), QString("20.0"));

    // Below -50 °C the relative humidity has no value.
    ShowPointer(fixture, point, 0.00001, CAir::Enthalpy(0.00001, -55.0));
    QVERIFY(!std::isfinite(point.air.phi));
    QCOMPARE(panel.GetValueEdit(3)->text(), QString("n/a"));

    // A dew point just above the bound is a number again.
    const double x = fixture.document.GetDiagramPoint()->air.HumidityRatio(-49.0, 1.0);
    ShowPointer(fixture, point, x, CAir::Enthalpy(x, 20.0));
    QCOMPARE(panel.GetValueEdit(8)->text(), QString("-49.0"));
}

void PointFormViewTest::FogStatesShowTheirIconsAndHintThreeClears() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    CAirPoint point("cursor");

    ShowPointer(fixture, point, 0.02, 40.0);
    QCOMPARE(point.air.state, AirState::WaterFog);
    QCOMPARE(panel.GetStateIconId(), CPointFormView::waterFogIcon);
    QVERIFY(HasStatePicture(panel));
    QCOMPARE(panel.GetStateEdit()->text(), QString::fromStdString(StateText(point.air.state)));
    QCOMPARE(panel.GetValueEdit(12)->text(),
             QString::fromStdString(FormatNumber("%.4f", point.air.fog)));
    QVERIFY(panel.GetValueEdit(12)->text() != QString("0.0000"));

    ShowPointer(fixture, point, 0.005, -10.0);
    QCOMPARE(point.air.state, AirState::IceFog);
    QCOMPARE(panel.GetStateIconId(), CPointFormView::iceFogIcon);
    QVERIFY(HasStatePicture(panel));

    ShowPointer(fixture, point, 0.005, CAir::Enthalpy(0.005, 20.0));
    QCOMPARE(point.air.state, AirState::Unsaturated);
    QCOMPARE(panel.GetStateIconId(), 0);
    QVERIFY(!HasStatePicture(panel));

    ShowPointer(fixture, point, 0.02, 40.0);
    fixture.document.UpdateAllViews(nullptr, HINT_CLEAR_PANEL);
    QStringList cleared(CPointFormView::rowCount, QString());
    cleared[0] = "1000"; // the pressure stays
    QCOMPARE(ShownValues(panel), cleared);
    QCOMPARE(panel.GetStateEdit()->text(), QString());
    QCOMPARE(panel.GetStateIconId(), 0);
    QVERIFY(!HasStatePicture(panel));
}

void PointFormViewTest::OtherObjectsAndHintsChangeNothing() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    CAirPoint point("cursor");
    ShowPointer(fixture, point, 0.008, CAir::Enthalpy(0.008, 25.0));
    const QStringList shown = ShownValues(panel);

    CLayer* layer = fixture.document.GetActiveLayer();
    fixture.document.UpdateAllViews(nullptr, HINT_POINTER_STATE, layer);
    fixture.document.UpdateAllViews(nullptr, HINT_POINTER_STATE, nullptr);
    for (const int hint : {HINT_CHART_REFIT, HINT_REBUILD, HINT_CURSOR_MOVED, HINT_ACTIVE_LAYER,
                           HINT_POINT_EDITED, HINT_OBJECT_SELECTED})
        fixture.document.UpdateAllViews(nullptr, hint, &point);
    QCOMPARE(ShownValues(panel), shown);
}

void PointFormViewTest::PressureSpinRecomputesTheChartAndMarksItModified() {
    PaneDocument fixture;
    // The temperature of unsaturated air depends on x and h alone; in fog it follows the
    // saturation state, which moves with the pressure. Relative humidity moves with the
    // pressure in unsaturated air and stays 1 in fog.
    CAirPoint* clear = fixture.AddPoint("P1", 0.008, 25.0);
    CAirPoint* fog = fixture.document.AddPoint(0.02, 40.0, "P2", {});
    QCOMPARE(fog->air.state, AirState::WaterFog);
    fixture.document.SetModifiedFlag(false);
    struct Before {
        CAirPoint* point;
        double x, h, t, phi;
    };
    const Before before[] = {
        {clear, clear->air.x, clear->air.h, clear->air.t, clear->air.phi},
        {fog, fog->air.x, fog->air.h, fog->air.t, fog->air.phi},
    };
    CPointFormView panel(fixture.document);
    fixture.view.Clear();

    QTest::keyClick(panel.GetPressureSpin(), Qt::Key_Up);

    QCOMPARE(fixture.document.settings.pointSettings.pressure, 100100.0);
    QCOMPARE(panel.GetValueEdit(1)->text(), QString("1001"));
    QCOMPARE(panel.GetPressure(), 1001.0);
    for (const Before& b : before) {
        QCOMPARE(b.point->air.pressure, 100100.0);
        QCOMPARE(b.point->air.x, b.x);
        QCOMPARE(b.point->air.h, b.h);
    }
    QCOMPARE(clear->air.t, before[0].t);
    QVERIFY(clear->air.phi != before[0].phi);
    QCOMPARE(fog->air.phi, 1.0);
    QVERIFY(fog->air.t != before[1].t);
    // The diagram point, through which the isolines are traced, takes the pressure too.
    QCOMPARE(fixture.document.GetDiagramPoint()->air.pressure, 100100.0);
    // The file saves the pressure: closing now must ask whether to save it.
    QVERIFY(fixture.document.IsModified());
    QCOMPARE(fixture.view.GetHints(), std::vector<int>{HINT_REBUILD});

    QTest::keyClick(panel.GetPressureSpin(), Qt::Key_Down);
    QTest::keyClick(panel.GetPressureSpin(), Qt::Key_Down);
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 99900.0);
    QCOMPARE(panel.GetValueEdit(1)->text(), QString("999"));
    QCOMPARE(clear->air.pressure, 99900.0);
    QVERIFY(fixture.document.IsModified());
}

void PointFormViewTest::PressureSpinStopsAtItsLimits() {
    struct Case {
        double pressure; // Pa
        Qt::Key key;
        double after; // Pa
    };
    const Case cases[] = {
        {199900.0, Qt::Key_Up, 200000.0},
        {200000.0, Qt::Key_Up, 200000.0},
        {20100.0, Qt::Key_Down, 20000.0},
        {20000.0, Qt::Key_Down, 20000.0},
    };
    for (const Case& c : cases) {
        PaneDocument fixture;
        fixture.document.settings.pointSettings.pressure = c.pressure;
        CPointFormView panel(fixture.document);
        fixture.view.Clear();
        QTest::keyClick(panel.GetPressureSpin(), c.key);
        QCOMPARE(fixture.document.settings.pointSettings.pressure, c.after);
        QCOMPARE(panel.GetPressure(), c.after / 100.0);
        // A press against the limit is no step: the chart is not recomputed.
        QCOMPARE(fixture.view.CountOf(HINT_REBUILD), c.after == c.pressure ? 0u : 1u);
    }
}

void PointFormViewTest::PressureEditStepsWithTheUpAndDownKeys() {
    // The keys in the pressure field step as the spin's arrows do, limits included; with a
    // modifier they are left to the edit.
    struct Case {
        double pressure; // Pa
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double after; // Pa
    };
    const Case cases[] = {
        {100000.0, Qt::Key_Up, Qt::NoModifier, 100100.0},
        {100000.0, Qt::Key_Down, Qt::NoModifier, 99900.0},
        {100000.0, Qt::Key_Up, Qt::KeypadModifier, 100100.0},
        {200000.0, Qt::Key_Up, Qt::NoModifier, 200000.0},
        {20000.0, Qt::Key_Down, Qt::NoModifier, 20000.0},
        {100000.0, Qt::Key_Up, Qt::ShiftModifier, 100000.0},
        // Page Up and Page Down step 10 hPa, stopping at the limits.
        {100000.0, Qt::Key_PageUp, Qt::NoModifier, 101000.0},
        {100000.0, Qt::Key_PageDown, Qt::NoModifier, 99000.0},
        {199500.0, Qt::Key_PageUp, Qt::NoModifier, 200000.0},
        {20500.0, Qt::Key_PageDown, Qt::NoModifier, 20000.0},
        {100000.0, Qt::Key_PageUp, Qt::ControlModifier, 100000.0},
    };
    for (const Case& c : cases) {
        PaneDocument fixture;
        fixture.document.settings.pointSettings.pressure = c.pressure;
        CPointFormView panel(fixture.document);
        fixture.view.Clear();
        CEditEx* edit = panel.GetValueEdit(1);
        QTest::keyClick(edit, c.key, c.modifiers);
        QCOMPARE(fixture.document.settings.pointSettings.pressure, c.after);
        QCOMPARE(panel.GetPressureSpin()->GetPos(), static_cast<int>(c.after / 100.0));
        QCOMPARE(edit->text(), QString::number(c.after / 100.0));
        QCOMPARE(fixture.view.CountOf(HINT_REBUILD), c.after == c.pressure ? 0u : 1u);
    }
}

void PointFormViewTest::SecondPanelFollowsThePressureOfTheFirst() {
    // Two windows of one document: a step in one panel is shown by the other, whose next
    // step starts from the chart's pressure.
    PaneDocument fixture;
    CPointFormView first(fixture.document);
    CPointFormView second(fixture.document);
    QTest::keyClick(first.GetPressureSpin(), Qt::Key_Up);
    QTest::keyClick(first.GetPressureSpin(), Qt::Key_Up);
    QCOMPARE(second.GetValueEdit(1)->text(), QString("1002"));
    QCOMPARE(second.GetPressureSpin()->GetPos(), 1002);
    QTest::keyClick(second.GetPressureSpin(), Qt::Key_Up);
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 100300.0);
    QCOMPARE(first.GetValueEdit(1)->text(), QString("1003"));
}

void PointFormViewTest::TypedPressureAppliesOnEnterOnly() {
    PaneDocument fixture;
    const ScopedLanguage polish(Language::Polish, ',');
    fixture.document.SetModifiedFlag(false);
    RecordingHistory history;
    CPointFormView panel(fixture.document);
    panel.SetEditHistory(&history);
    panel.show();
    CEditEx* edit = panel.GetValueEdit(1);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("834.31"));
    // Typing alone changes nothing.
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 100000.0);
    QCOMPARE(edit->text(), QStringLiteral("834,31")); // the point types the separator
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 83431.0);
    QCOMPARE(panel.GetPressureSpin()->GetPos(), 834);
    QCOMPARE(edit->text(), QStringLiteral("834,31"));
    QVERIFY(fixture.document.IsModified());
    // The step is named from the string table, in the same language as the number.
    QCOMPARE(history.calls, (std::vector<std::string>{"begin ciśnienie 834,31 hPa", "end"}));

    // The same pressure again is no edit; a text left without Enter shows the chart's again.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(history.calls.size(), std::size_t{2});
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("900"));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut);
    QCOMPARE(edit->text(), QStringLiteral("834,31"));
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 83431.0);
}

void PointFormViewTest::PressureOutsideTheRangeIsRefusedAndChangesNothing() {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"199", "Enter a number between 200 and 2000."},
        {"2001", "Enter a number between 200 and 2000."},
        {"", "Enter a number."},
    };
    for (const Case& c : cases) {
        PaneDocument fixture;
        fixture.document.SetModifiedFlag(false);
        CPointFormView panel(fixture.document);
        panel.show();
        fixture.view.Clear();
        CEditEx* edit = panel.GetValueEdit(1);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        if (QString::fromLatin1(c.typed).isEmpty())
            edit->clear();
        MessageBoxAnswer refusal(QMessageBox::Ok);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(refusal.shown);
        QCOMPARE(refusal.text, QString::fromLatin1(c.message));
        QCOMPARE(fixture.document.settings.pointSettings.pressure, 100000.0);
        QVERIFY(!fixture.document.IsModified());
        QCOMPARE(fixture.view.CountOf(HINT_REBUILD), 0u);
        QCOMPARE(edit->text(), QStringLiteral("1000"));
    }
}

// The panel follows the document's units: its unit column, every value, and the pressure,
// which is shown, stepped and typed in psia and kept in Pa.
void PointFormViewTest::InchPoundShowsAndTakesItsUnits() {
    PaneDocument fixture;
    CPointFormView panel(fixture.document);
    RecordingHistory history;
    panel.SetEditHistory(&history);
    panel.show();
    const auto unitTexts = [&panel] {
        QStringList units;
        for (int row = 1; row <= CPointFormView::rowCount; ++row) {
            // The unit sits in the fourth column of the edit's row.
            const QWidget* edit = panel.GetValueEdit(row);
            QLabel* nearest = nullptr;
            for (QLabel* label : panel.findChildren<QLabel*>())
                if (label->geometry().center().y() == edit->geometry().center().y() &&
                    label->x() > edit->x() && (nearest == nullptr || label->x() < nearest->x()))
                    nearest = label;
            units << (nearest ? nearest->text() : QString());
        }
        return units;
    };
    QCOMPARE(unitTexts().at(3), QString("kg/kg"));

    fixture.document.SetDisplayUnits(UnitSystem::InchPound);
    QApplication::processEvents();
    QCOMPARE(unitTexts(), QStringList({"psia", "deg F", "%", "gr/lb", "Btu/lb", "ft3/lb", "lb/ft3",
                                       "deg F", "deg F", "inHg", "gr/lb", "gr/lb"}));
    CAirPoint point("cursor");
    ShowPointer(fixture, point, 0.008, CAir::Enthalpy(0.008, 25.0));
    const CAir& air = point.air;
    const auto shown = [](Quantity quantity, double value) {
        return QString::fromStdString(
            FormatNumber(NumberFormatOf(UnitSystem::InchPound, quantity),
                         ToShown(UnitSystem::InchPound, quantity, value)));
    };
    QCOMPARE(
        ShownValues(panel),
        QStringList(
            {"14.504", "77.0", QString::fromStdString(FormatNumber("%.1f", air.phi * 100.0)),
             "56.0", shown(Quantity::Enthalpy, air.h), shown(Quantity::SpecificVolume, air.v),
             shown(Quantity::Density, 1.0 / air.v), shown(Quantity::Temperature, air.tDewPoint()),
             shown(Quantity::Temperature, air.tWetBulb()), shown(Quantity::VapourPressure, air.pv),
             shown(Quantity::HumidityRatio, air.xSat), "0.0"}));

    // A step is a hundredth of a psi; a typed pressure is psia, its bounds given in psia.
    QTest::keyClick(panel.GetPressureSpin(), Qt::Key_Up);
    QCOMPARE(fixture.document.settings.pointSettings.pressure,
             FromShown(UnitSystem::InchPound, Quantity::Pressure, 14.51));
    QCOMPARE(panel.GetValueEdit(1)->text(), QString("14.51"));
    // The undo step names the pressure in psia.
    QCOMPARE(history.calls.front(), std::string("begin Pressure 14.510 psia"));
    CEditEx* edit = panel.GetValueEdit(1);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("14.696"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(fixture.document.settings.pointSettings.pressure,
             FromShown(UnitSystem::InchPound, Quantity::Pressure, 14.696));
    QCOMPARE(edit->text(), QString("14.696"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1000"));
    MessageBoxAnswer refusal(QMessageBox::Ok);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(refusal.shown);
    QCOMPARE(refusal.text, QString("Enter a number between 2.901 and 29.007."));
    QCOMPARE(fixture.document.settings.pointSettings.pressure,
             FromShown(UnitSystem::InchPound, Quantity::Pressure, 14.696));

    // Back in SI the panel shows hPa again.
    fixture.document.SetDisplayUnits(UnitSystem::SI);
    QCOMPARE(unitTexts().at(0), QString("hPa"));
    QCOMPARE(edit->text(), QString::fromStdString(FormatNumber(
                               "%.15g", fixture.document.settings.pointSettings.pressure / 100.0)));
}

void PointFormViewTest::PressureOfAnAltitudeIsOneEdit() {
    PaneDocument fixture;
    RecordingHistory history;
    CPointFormView panel(fixture.document);
    panel.SetEditHistory(&history);
    int requests = 0;
    connect(&panel, &CPointFormView::altitudeRequested, [&] { ++requests; });
    panel.GetAltitudeButton()->click();
    QCOMPARE(requests, 1);
    panel.TakePressure(83431.0);
    QCOMPARE(fixture.document.settings.pointSettings.pressure, 83431.0);
    QCOMPARE(panel.GetValueEdit(1)->text(), QStringLiteral("834.31"));
    QCOMPARE(history.calls, (std::vector<std::string>{"begin Pressure 834.31 hPa", "end"}));
    // The chart's own pressure is no edit.
    panel.TakePressure(83431.0);
    QCOMPARE(history.calls.size(), std::size_t{2});
}

QTEST_MAIN(PointFormViewTest)
#include "PointFormViewTest.moc"
