#include "document/PsycharDoc.h"
#include "document/WindowColor.h"
#include "ui/MessageBoxWidth.h"
#include "ui/QtUiServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QTest>

// The editor's services hand the palette's window colour to the core.
class QtUiServicesTests : public QObject {
    Q_OBJECT
private slots:
    void TheCoresWindowColourIsThePalettes();
    void AMessageBoxIsWideEnoughForItsTitle();
};

void QtUiServicesTests::TheCoresWindowColourIsThePalettes() {
    const COLORREF before = WindowColor();
    const QPalette original = QApplication::palette();
    {
        CQtUiServices services;
        const QColor base = original.color(QPalette::Base);
        QCOMPARE(WindowColor(), RGB(base.red(), base.green(), base.blue()));

        QPalette changed = original;
        changed.setColor(QPalette::Base, QColor(10, 20, 30));
        QApplication::setPalette(changed);
        services.TakePaletteColor();
        QCOMPARE(WindowColor(), RGB(10, 20, 30));
        const CPsycharDoc document;
        QCOMPARE(document.settings.page.backgroundColor, RGB(10, 20, 30));
    }
    QApplication::setPalette(original);
    QCOMPARE(WindowColor(), before);
}

// A short message under a long title: Qt alone sizes the box to the message. Both the
// services' own box and one a dialog makes itself are widened.
void QtUiServicesTests::AMessageBoxIsWideEnoughForItsTitle() {
    const QString title = QStringLiteral("Nowa strefa wilgotności powietrza w pomieszczeniu");
    QMessageBox unwatched(QMessageBox::Warning, title, QStringLiteral("1e999"));
    unwatched.show();
    QVERIFY(unwatched.width() < MessageBoxTitleWidth(title));
    unwatched.hide();

    CQtUiServices services;
    for (const QString& text : {QStringLiteral("1e999"), QStringLiteral("Wprowadź liczbę.")}) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY2(box.width() >= MessageBoxTitleWidth(title), qPrintable(text));
    }
}

QTEST_MAIN(QtUiServicesTests)
#include "QtUiServicesTests.moc"
