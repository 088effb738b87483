#include "document/PsycharDoc.h"
#include "document/WindowColor.h"
#include "ui/QtUiServices.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// The editor's services hand the palette's window colour to the core.
class QtUiServicesTests : public QObject {
    Q_OBJECT
private slots:
    void TheCoresWindowColourIsThePalettes();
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

QTEST_MAIN(QtUiServicesTests)
#include "QtUiServicesTests.moc"
