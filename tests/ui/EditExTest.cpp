#include "ui/controls/EditEx.h"
#include "resources/NumberFormat.h"
#include "support/ScopedLanguage.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// The edit takes the program-wide decimal separator when it is made; each case chooses it
// for its own scope.
class EditExTest : public QObject {
    Q_OBJECT
private slots:
    void TypedCharacters_data();
    void TypedCharacters();
    void PasteIsNotFiltered();
    void KeyboardCommandsStillWork();
    void ColoursCanBeSetAndReset();
};

void EditExTest::TypedCharacters_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<bool>("numericOnly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma: a point types a comma") << ',' << true << "1.5"
                                                  << "1,5";
    QTest::newRow("comma: a comma stays") << ',' << true << "2,25"
                                          << "2,25";
    QTest::newRow("point: a comma types a point") << '.' << true << "1,5"
                                                  << "1.5";
    QTest::newRow("point: a point stays") << '.' << true << "-0.75"
                                          << "-0.75";
    QTest::newRow("exponents and signs") << '.' << true << "+1e-3E2"
                                         << "+1e-3E2";
    QTest::newRow("letters and spaces dropped") << '.' << true << "1a2 bx3%"
                                                << "123";
    QTest::newRow("filter off: any text") << ',' << false << "Layer 2.b, x%"
                                          << "Layer 2.b, x%";
}

void EditExTest::TypedCharacters() {
    QFETCH(char, separator);
    QFETCH(bool, numericOnly);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const ScopedLanguage language(Language::English, separator);
    CEditEx edit;
    QCOMPARE(edit.GetDecimalSeparator(), QChar(separator));
    QVERIFY(edit.IsNumericOnly());
    edit.SetNumericOnly(numericOnly);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
}

void EditExTest::PasteIsNotFiltered() {
    const ScopedLanguage comma(Language::English, ',');
    CEditEx edit;
    QApplication::clipboard()->setText(QStringLiteral("abc 1.5"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("abc 1.5"));
}

void EditExTest::KeyboardCommandsStillWork() {
    CEditEx edit;
    QTest::keyClicks(&edit, QStringLiteral("12345"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), QStringLiteral("234"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("1234"));
}

void EditExTest::ColoursCanBeSetAndReset() {
    CEditEx edit;
    const QColor systemBase = edit.palette().color(QPalette::Base);
    const QColor systemText = edit.palette().color(QPalette::Text);
    edit.SetColors(QColor(255, 255, 0), QColor(128, 0, 0));
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(128, 0, 0));
    edit.ResetColors();
    QCOMPARE(edit.palette().color(QPalette::Base), systemBase);
    QCOMPARE(edit.palette().color(QPalette::Text), systemText);
}

QTEST_MAIN(EditExTest)
#include "EditExTest.moc"
