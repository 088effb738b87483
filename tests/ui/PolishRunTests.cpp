#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "ShownMainFrame.h"
#include "support/ScopedLanguage.h"

#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/Hints.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "thermo/Air.h"
#include "ui/ChildFrame.h"
#include "ui/InterfaceLanguage.h"
#include "ui/PsycharView.h"
#include "ui/ToolBarEx.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/EndPointDlg.h"
#include "ui/panes/PointFormView.h"
#include "ui/panes/ProcessListWidget.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <memory>

// The editor as a Polish user works with it, through the mouse: the first layer, the state
// of the air under the pointer, a heating drawn with its status text, its row in the
// process list and every number with a decimal comma; the same steps in English give the
// English texts.
class PolishRunTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void cleanup();
    void DrawingAHeatingSpeaksTheInterfaceLanguage_data();
    void DrawingAHeatingSpeaksTheInterfaceLanguage();

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    QPoint ScreenAt(double x, double t) const;

    CInterfaceLanguage language;
    std::unique_ptr<ShownMainFrame> shown;
    CChildFrame* child = nullptr;
};

void PolishRunTests::cleanup() {
    if (child)
        child->GetDocument().SetModifiedFlag(false);
    shown.reset();
    child = nullptr;
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
}

void PolishRunTests::Send(QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
    QWidget* target = child->GetChartView()->viewport();
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint PolishRunTests::ScreenAt(double x, double t) const {
    const PagePoint page =
        child->GetDocument().GetCoordSystem()->ChartToPage(x, CAir::Enthalpy(x, t));
    return child->GetChartView()->PageToScreen({page.x, page.y});
}

void PolishRunTests::DrawingAHeatingSpeaksTheInterfaceLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firstLayer");
    QTest::addColumn<QString>("unsaturated");
    QTest::addColumn<QString>("waterFog");
    QTest::addColumn<QString>("statusStart");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "Proces1"
                            << "Niezamglone"
                            << "Mgła (woda)"
                            << "Różnica temperatur: "
                            << "Ogrzewanie" << QChar(',');
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Layer1"
                             << "Not saturated"
                             << "Fog (water)"
                             << "Temperature difference: "
                             << "Heating" << QChar('.');
}

void PolishRunTests::DrawingAHeatingSpeaksTheInterfaceLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, firstLayer);
    QFETCH(QString, unsaturated);
    QFETCH(QString, waterFog);
    QFETCH(QString, statusStart);
    QFETCH(QString, typeName);
    QFETCH(QChar, separator);
    language.Apply(locale);
    shown = std::make_unique<ShownMainFrame>(QSize(1280, 860));
    child = shown->frame.NewDocument();
    QVERIFY(QTest::qWaitForWindowExposed(child->GetChartView()));
    CPsycharDoc& document = child->GetDocument();
    QCOMPARE(QString::fromStdString(document.GetActiveLayer()->GetName()), firstLayer);
    QCOMPARE(shown->frame.GetToolBar()->GetLayerBox()->currentText(), firstLayer);

    const double x = 0.004;
    CAirPoint* outdoor = document.AddPoint(x, CAir::Enthalpy(x, 5.0), "O", {});
    document.UpdateAllViews(nullptr, HINT_OBJECT_ADDED, outdoor);

    // The state under the pointer, in the panel: unsaturated air, then water fog below the
    // saturation curve at 10 degC.
    auto* panel = qobject_cast<CPointFormView*>(child->GetPointPanelPane());
    QVERIFY(panel);
    Send(QEvent::MouseMove, ScreenAt(0.012, 30.0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(panel->GetStateEdit()->text(), unsaturated);
    const QString temperature = panel->GetValueEdit(2)->text();
    QVERIFY2(temperature.contains(separator), qPrintable(temperature));
    const double fogX = document.GetDiagramPoint()->air.HumidityRatio(10.0, 1.0) + 0.004;
    Send(QEvent::MouseMove, ScreenAt(fogX, 10.0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(panel->GetStateEdit()->text(), waterFog);

    // A heating from O dragged to 25 degC.
    ModalDialogAnswer<CHeatingDlg> heating(true);
    shown->frame.GetCommands().Get(ID_HEATING)->trigger();
    QVERIFY(heating.shown);
    const PagePoint start = outdoor->GetPagePosition();
    const QPoint from = child->GetChartView()->PageToScreen({start.x, start.y});
    const QPoint to = ScreenAt(x, 25.0);
    Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        Send(QEvent::MouseMove, from + (to - from) * step / 8, Qt::NoButton, Qt::LeftButton);
    const QString status = shown->frame.statusBar()->currentMessage();
    QVERIFY2(status.startsWith(statusStart), qPrintable(status));
    QVERIFY2(status.contains(QRegularExpression(QString("\\d\\%1\\d").arg(separator))),
             qPrintable(status));
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    // The process list: the kind in the interface language, the numbers with its separator.
    auto* list = qobject_cast<CProcessListWidget*>(child->GetProcessListPane());
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list->topLevelItem(0);
    QCOMPARE(row->text(2), typeName);
    const QString power = row->text(3);
    QVERIFY2(power.contains(separator) && power.endsWith("kW"), qPrintable(power));
}

QTEST_MAIN(PolishRunTests)
#include "PolishRunTests.moc"
