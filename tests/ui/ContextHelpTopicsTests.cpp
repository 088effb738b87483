#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"
#include "ui/ContextHelpTopics.h"
#include "ui/logic/ContextHelp.h"

#include <QTest>

// The topic file of the context help and the texts it gives.
class ContextHelpTopicsTests : public QObject {
    Q_OBJECT
private slots:
    void ParsesTopicsAndJoinsTheirLines();
    void ProgramFileHasThePanelsTopicsInBothLanguages();
};

void ContextHelpTopicsTests::ParsesTopicsAndJoinsTheirLines() {
    const CContextHelpTopics topics =
        CContextHelpTopics::Parse("A heading before the first topic is no topic.\n"
                                  ".topic 525289\n"
                                  "\n"
                                  "  First line\n"
                                  "second line  \n"
                                  "\n"
                                  "New paragraph.\n"
                                  "\n"
                                  ".topic not-a-number\n"
                                  "Ignored.\n"
                                  ".topic 98362\n"
                                  "Default button.");
    QCOMPARE(topics.GetCount(), 2);
    QCOMPARE(topics.GetText(525289), QString("First line second line\n\nNew paragraph."));
    QCOMPARE(topics.GetText(98362), QString("Default button."));
    QVERIFY(!topics.HasTopic(0));
    QCOMPARE(topics.GetText(12345), CContextHelpTopics::MissingTopicText());
    QCOMPARE(CContextHelpTopics::Parse(QString()).GetCount(), 0);
}

void ContextHelpTopicsTests::ProgramFileHasThePanelsTopicsInBothLanguages() {
    // Every id of the help-id table has its topic, and every topic of the file is an id the
    // table gives.
    for (const Language language : {Language::English, Language::Polish}) {
        const ScopedLanguage chosen(language);
        const CContextHelpTopics topics = CContextHelpTopics::Load();
        qsizetype known = 0;
        for (const HelpIdPair& pair : helpIdTable) {
            if (pair.id == 0)
                continue;
            QVERIFY2(topics.HasTopic(pair.helpContextId), qPrintable(QString::number(pair.id)));
            QVERIFY2(!topics.GetText(pair.helpContextId).isEmpty(),
                     qPrintable(QString::number(pair.id)));
            ++known;
        }
        QCOMPARE(known, topics.GetCount());
    }
    QVERIFY(CContextHelpTopics::Load().GetText(GetContextHelpId(1001)).startsWith("Dry-bulb"));
    const ScopedLanguage polish(Language::Polish);
    QVERIFY(CContextHelpTopics::Load().GetText(GetContextHelpId(1001)).startsWith("Temperatura"));
}

QTEST_MAIN(ContextHelpTopicsTests)
#include "ContextHelpTopicsTests.moc"
