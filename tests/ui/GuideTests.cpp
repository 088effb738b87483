#include "CommandDialogs.h"
#include "EditorTestSupport.h"
#include "ModalDialogAnswer.h"
#include "support/ScopedLanguage.h"

#include "ui/HelpWindow.h"
#include "ui/dialogs/EndPointDlg.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

// The user guide in both languages: its pages load, its links lead to its sections, its
// pictures are there, and F1 in a chart window opens the section of what the mouse does.
class GuideTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void PagesLinksAndPicturesResolve();
    void F1OpensTheSectionOfTheChartWindowsMode();
};

namespace {

QSet<QString> Matches(const QString& text, const QString& pattern) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

} // namespace

void GuideTests::PagesLinksAndPicturesResolve() {
    QSet<QString> anchorsOfEach[2];
    int page = 0;
    for (const Language language : {Language::English, Language::Polish}) {
        const ScopedLanguage chosen(language);
        const QUrl url = CHelpWindow::GuideUrl();
        QFile file(":" + url.path());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url.toString()));
        const QString html = QString::fromUtf8(file.readAll());
        const QSet<QString> anchors = Matches(html, QStringLiteral("id=\"([^\"]+)\""));
        anchorsOfEach[page++] = anchors;
        for (const QString& link : Matches(html, QStringLiteral("href=\"#([^\"]+)\"")))
            QVERIFY2(anchors.contains(link), qPrintable(url.toString() + " #" + link));
        const QSet<QString> pictures = Matches(html, QStringLiteral("<img src=\"([^\"]+)\""));
        QVERIFY(pictures.size() >= 4);
        for (const QString& picture : pictures) {
            const QImage image(":/help/" + picture);
            QVERIFY2(!image.isNull() && image.width() > 300, qPrintable(picture));
            // Each language shows its own pictures (the Polish ones with decimal commas).
            QCOMPARE(picture.endsWith("_pl.png"), language == Language::Polish);
        }

        CHelpWindow window;
        window.ShowTopic("room");
        QTextBrowser* browser = window.GetBrowser();
        QCOMPARE(browser->source().fragment(), QString("room"));
        QVERIFY(!browser->documentTitle().isEmpty());
        QVERIFY(
            browser->toPlainText().contains(language == Language::Polish ? "5694,4" : "5694.4"));
    }
    // Every section is in both languages, so a topic asked for is found in either.
    QCOMPARE(anchorsOfEach[0], anchorsOfEach[1]);
}

void GuideTests::F1OpensTheSectionOfTheChartWindowsMode() {
    EditorWithPoint editor;
    CMainFrame& frame = editor.shown.frame;
    const auto pressF1 = [&] {
        frame.GetCommands().Get(ID_HELP)->trigger();
        CHelpWindow* help = frame.GetHelpWindow();
        return help && help->isVisible() ? help->GetBrowser()->source().fragment() : QString();
    };
    // The point of the editor is selected.
    QCOMPARE(pressF1(), QString("points"));
    frame.GetCommands().Get(ID_SELECT_OBJECT)->trigger();
    QCOMPARE(pressF1(), QString("properties"));
    {
        ModalDialogAnswer<CHeatingDlg> answer(true);
        frame.GetCommands().Get(ID_HEATING)->trigger();
        QVERIFY(answer.shown);
    }
    QCOMPARE(pressF1(), QString("heating"));
    frame.GetCommands().Get(ID_ZOOM_IN)->trigger();
    QCOMPARE(pressF1(), QString("zoom"));
    frame.GetHelpWindow()->close();
}

QTEST_MAIN(GuideTests)
#include "GuideTests.moc"
