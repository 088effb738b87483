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
    // The controls of the point panel and the zoom cursors; every topic of the file is an
    // id the help-id table gives.
    const std::uint32_t ids[] = {1056, 1057, 1001, 1005, 1008, 1011, 1018, 1055, 1013,
                                 1014, 1015, 1016, 1017, 1019, 1058, 106,  108,  32826};
    for (const Language language : {Language::English, Language::Polish}) {
        const ScopedLanguage chosen(language);
        const CContextHelpTopics topics = CContextHelpTopics::Load();
        for (const std::uint32_t id : ids) {
            const std::uint32_t context = GetContextHelpId(id);
            QVERIFY2(context != 0, qPrintable(QString::number(id)));
            QVERIFY2(topics.HasTopic(context), qPrintable(QString::number(id)));
        }
        qsizetype known = 0;
        for (const HelpIdPair& pair : helpIdTable)
            if (pair.id != 0 && topics.HasTopic(pair.helpContextId))
                ++known;
        QCOMPARE(known, topics.GetCount());
    }
    QVERIFY(CContextHelpTopics::Load().GetText(GetContextHelpId(1001)).startsWith("Dry-bulb"));
    const ScopedLanguage polish(Language::Polish);
    QVERIFY(CContextHelpTopics::Load().GetText(GetContextHelpId(1001)).startsWith("Temperatura"));
}

QTEST_MAIN(ContextHelpTopicsTests)
#include "ContextHelpTopicsTests.moc"
