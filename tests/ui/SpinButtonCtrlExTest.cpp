#include "ui/controls/SpinButtonCtrlEx.h"

#include <QSignalSpy>
#include <QTest>

class SpinButtonCtrlExTest : public QObject {
    Q_OBJECT
private slots:
    void ArrowsStepWithinTheRange();
    void SetPosIsQuietAndLimitedToTheRange();
    void KeysAndWheelStepLikeTheArrows();
};

void SpinButtonCtrlExTest::ArrowsStepWithinTheRange() {
    CSpinButtonCtrlEx spin;
    spin.resize(16, 24);
    spin.SetRange(200, 2000);
    spin.SetPos(1999);
    QSignalSpy steps(&spin, &CSpinButtonCtrlEx::positionChanged);
    const QPoint up(8, 4);
    const QPoint down(8, 20);

    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, up);
    QCOMPARE(spin.GetPos(), 2000);
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, up); // stops at the top
    QCOMPARE(spin.GetPos(), 2000);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(steps.at(0).at(0).toInt(), 2000);

    spin.SetPos(201);
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, down);
    QTest::mouseClick(&spin, Qt::LeftButton, Qt::NoModifier, down); // stops at the bottom
    QCOMPARE(spin.GetPos(), 200);
    QCOMPARE(steps.count(), 2);
    QCOMPARE(steps.at(1).at(0).toInt(), 200);
}

void SpinButtonCtrlExTest::SetPosIsQuietAndLimitedToTheRange() {
    CSpinButtonCtrlEx spin;
    QSignalSpy steps(&spin, &CSpinButtonCtrlEx::positionChanged);
    spin.SetRange(1, 10);
    QCOMPARE(spin.GetPos(), 1); // the default 0 moved into the range
    spin.SetPos(35);
    QCOMPARE(spin.GetPos(), 10);
    spin.SetPos(-3);
    QCOMPARE(spin.GetPos(), 1);
    spin.SetPos(4);
    spin.SetRange(5, 9);
    QCOMPARE(spin.GetPos(), 5);
    QCOMPARE(steps.count(), 0);
}

void SpinButtonCtrlExTest::KeysAndWheelStepLikeTheArrows() {
    CSpinButtonCtrlEx spin;
    spin.resize(16, 24);
    spin.SetRange(0, 40);
    spin.SetPos(15);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.GetPos(), 16);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.GetPos(), 14);

    QWheelEvent away(QPointF(8, 12), spin.mapToGlobal(QPointF(8, 12)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&spin, &away);
    QCOMPARE(spin.GetPos(), 15);
}

QTEST_MAIN(SpinButtonCtrlExTest)
#include "SpinButtonCtrlExTest.moc"
