#include "EditorTestSupport.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "ui/ChildFrame.h"
#include "ui/FileCommands.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"
#include "ui/QtUiServices.h"
#include "ui/ToolBarEx.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

// The language and the number format follow the locale the program starts in.
class InterfaceLanguageTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void cleanup() { language.Apply(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void LocaleChoosesTheStringTableAndSeparator_data();
    void LocaleChoosesTheStringTableAndSeparator();
    void PolishLocaleShowsPolishWindows();
    void EnglishLocaleShowsEnglishWindows();
    void MenuLettersLeaveTheAltKeysToTheCommands();

private:
    CInterfaceLanguage language;
};

void InterfaceLanguageTests::LocaleChoosesTheStringTableAndSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("defaultLayer");
    QTest::addColumn<char>("separator");
    QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << "Proces1" << ',';
    QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates) << "Layer1"
                                  << '.';
    // Another language reads English texts but writes numbers its own way.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Layer1" << ',';
    QTest::newRow("C") << QLocale::c() << "Layer1" << '.';
}

void InterfaceLanguageTests::LocaleChoosesTheStringTableAndSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, defaultLayer);
    QFETCH(char, separator);
    language.Apply(locale);
    QCOMPARE(QString::fromStdString(LoadString(IDS_DEFAULT_LAYER_NAME)), defaultLayer);
    QCOMPARE(GetDecimalSeparator(), separator);
    QCOMPARE(QString::fromStdString(FormatNumber("%.2f", 1.5)),
             QString("1%1").arg(QLatin1Char(separator)) + "50");
}

void InterfaceLanguageTests::PolishLocaleShowsPolishWindows() {
    QCOMPARE(language.Apply(QLocale(QLocale::Polish, QLocale::Poland)), Language::Polish);
    CQtUiServices services;
    CMainFrame frame;
    services.SetMainWindow(&frame, frame.statusBar());
    CChildFrame* child = frame.NewDocument();

    QStringList menus;
    for (QAction* action : frame.menuBar()->actions())
        menus.append(action->text());
    QCOMPARE(menus, QStringList({"Pl&ik", "&Edycja", "&Widok", "Ws&taw", "O&kno", "Pomoc"}));
    const CCommandSet& commands = frame.GetCommands();
    QCOMPARE(commands.Get(ID_ZOOM_IN)->text(), QString("Po&większ\tCtrl+NUM+"));
    QCOMPARE(commands.Get(ID_ZOOM_IN)->toolTip(), QString("Powiększ"));
    QCOMPARE(commands.Get(ID_ZOOM_IN)->statusTip(), QString("Powiększa wykres"));
    QCOMPARE(frame.GetToolBar()->GetLayerBox()->toolTip(), QString("Aktywny proces"));
    QCOMPARE(frame.GetIdleMessagePane()->text(), QString("Aby uzyskać Pomoc, naciśnij klawisz F1"));
    // The first layer of a new document has the Polish name, which it keeps.
    QCOMPARE(QString::fromStdString(child->GetDocument().GetActiveLayer()->GetName()),
             QString("Proces1"));
    QCOMPARE(frame.GetToolBar()->GetLayerBox()->currentText(), QString("Proces1"));
    // The point panel's labels.
    QStringList labels;
    for (const QLabel* label : child->GetPointPanelPane()->findChildren<QLabel*>())
        labels.append(label->text());
    QVERIFY(labels.contains("Stan:"));
    QVERIFY(labels.contains("st. C"));
    QVERIFY(!labels.contains("deg. C"));

    // The save question is Polish as well.
    child->GetDocument().SetModifiedFlag();
    MessageBoxAnswer answer(QMessageBox::Cancel);
    QVERIFY(!frame.GetFileCommands().SaveModified(child->GetDocument()));
    QCOMPARE(answer.text, QString("Czy zapisać zmiany w Psychar?"));
    child->GetDocument().SetModifiedFlag(false);
}

void InterfaceLanguageTests::EnglishLocaleShowsEnglishWindows() {
    language.Apply(QLocale(QLocale::Polish, QLocale::Poland));
    QCOMPARE(language.Apply(QLocale(QLocale::English, QLocale::UnitedKingdom)), Language::English);
    CMainFrame frame;
    QCOMPARE(frame.menuBar()->actions().first()->text(), QString("&File"));
    QCOMPARE(frame.GetCommands().Get(ID_ZOOM_IN)->toolTip(), QString("Zoom in"));
}

void InterfaceLanguageTests::MenuLettersLeaveTheAltKeysToTheCommands() {
    // A menu title's underlined letter and a command's Alt key would make the key
    // ambiguous, and neither would work.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Polish, QLocale::Poland)}) {
        language.Apply(locale);
        CMainFrame frame;
        frame.NewDocument();
        QList<QKeySequence> altKeys;
        for (const auto& [id, action] : frame.GetCommands().GetAll())
            for (const QKeySequence& key : action->shortcuts())
                if (key[0].keyboardModifiers() == Qt::AltModifier)
                    altKeys.append(key);
        QVERIFY(altKeys.size() >= 9);
        for (QAction* menu : frame.menuBar()->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
            QVERIFY2(!altKeys.contains(mnemonic), qPrintable(menu->text()));
        }
    }
}

QTEST_MAIN(InterfaceLanguageTests)
#include "InterfaceLanguageTests.moc"
