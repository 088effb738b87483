#include "ui/controls/ToolTipCtrlEx.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <memory>

class ToolTipCtrlExTest : public QObject {
    Q_OBJECT
private slots:
    void ControlTipTakesItsTextFromTheStringTable();
    void MissingStringAddsNoTool();
    void TipByIdFollowsTheLanguage();
    void RectangleTipOnlyInsideItsRectangle();
    void ToolTipEventShowsTheText();
    void DestroyedWidgetLosesItsTools();
};

void ToolTipCtrlExTest::ControlTipTakesItsTextFromTheStringTable() {
    QWidget edit;
    CToolTipCtrlEx tips;
    QVERIFY(tips.AddControlTip(&edit, IDS_REPORT_ATMOSPHERIC_PRESSURE));
    QCOMPARE(tips.TipText(&edit, QPoint(1, 1)), QStringLiteral("Atmospheric pressure"));
    // Loaded once: a later language change leaves this tip as it was.
    const ScopedLanguage polish(Language::Polish);
    QCOMPARE(tips.TipText(&edit, QPoint(1, 1)), QStringLiteral("Atmospheric pressure"));
}

void ToolTipCtrlExTest::MissingStringAddsNoTool() {
    QWidget edit;
    CToolTipCtrlEx tips;
    QVERIFY(!tips.AddControlTip(&edit, 29999));
    QCOMPARE(tips.TipText(&edit, QPoint(1, 1)), QString());
}

void ToolTipCtrlExTest::TipByIdFollowsTheLanguage() {
    QWidget edit;
    CToolTipCtrlEx tips;
    tips.AddControlTipId(&edit, IDS_REPORT_FOG_CONTENTS);
    QCOMPARE(tips.TipText(&edit, QPoint(0, 0)), QStringLiteral("Fog contents"));
    const ScopedLanguage polishTexts(Language::Polish);
    const QString polish = QString::fromStdString(LoadString(IDS_REPORT_FOG_CONTENTS));
    QVERIFY(!polish.isEmpty());
    QCOMPARE(tips.TipText(&edit, QPoint(0, 0)), polish);
}

void ToolTipCtrlExTest::RectangleTipOnlyInsideItsRectangle() {
    QWidget form;
    form.resize(200, 200);
    CToolTipCtrlEx tips;
    tips.AddRectTip(&form, 7, QRect(10, 10, 20, 20), IDS_REPORT_ENTHALPY);
    QCOMPARE(tips.TipText(&form, QPoint(15, 15)), QStringLiteral("Enthalpy"));
    QCOMPARE(tips.TipText(&form, QPoint(50, 50)), QString());
    // The same tool id moves the tool.
    tips.AddRectTip(&form, 7, QRect(40, 40, 20, 20), IDS_REPORT_DENSITY);
    QCOMPARE(tips.TipText(&form, QPoint(15, 15)), QString());
    QCOMPARE(tips.TipText(&form, QPoint(50, 50)), QStringLiteral("Density of wet air"));
}

void ToolTipCtrlExTest::ToolTipEventShowsTheText() {
    QWidget form;
    form.resize(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    CToolTipCtrlEx tips;
    QVERIFY(tips.AddControlTip(&form, IDS_REPORT_HUMIDITY_RATIO));
    QHelpEvent event(QEvent::ToolTip, QPoint(20, 20), form.mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(&form, &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Humidity ratio"));
    QToolTip::hideText();
}

void ToolTipCtrlExTest::DestroyedWidgetLosesItsTools() {
    CToolTipCtrlEx tips;
    auto edit = std::make_unique<QWidget>();
    QWidget* address = edit.get();
    QVERIFY(tips.AddControlTip(edit.get(), IDS_REPORT_ENTHALPY));
    edit.reset();
    // A new widget at the same address must not inherit the old tip.
    auto again = std::make_unique<QWidget>();
    if (again.get() == address)
        QCOMPARE(tips.TipText(again.get(), QPoint(1, 1)), QString());
    QCOMPARE(tips.TipText(address, QPoint(1, 1)), QString());
}

QTEST_MAIN(ToolTipCtrlExTest)
#include "ToolTipCtrlExTest.moc"
