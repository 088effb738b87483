#include "EditorTestSupport.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "ui/MainFrame.h"
#include "ui/PsycharApp.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The program started with the switches of its command line: the print verbs and an
// unknown switch. Each case starts the program anew with its own arguments.
class StartupSwitchesTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void UnknownSwitchEndsWithAMessage();
    void PrintVerbsPrintTheFileNotOpenTheSwitchAsFiles();

private:
    // The program with the arguments, until the next start.
    CPsycharApp& Start(std::vector<std::string> args);

    QTemporaryDir folder;
    QString chart;
    std::vector<std::string> arguments;
    std::vector<char*> argv;
    int argc = 0;
    std::unique_ptr<CPsycharApp> app;
};

void StartupSwitchesTests::initTestCase() {
    QVERIFY(folder.isValid());
    chart = folder.filePath("chart.hxc");
    CPsycharDoc document;
    document.NewDocument();
    QVERIFY(!SaveDocumentFile(document, chart.toStdString()));
}

CPsycharApp& StartupSwitchesTests::Start(std::vector<std::string> args) {
    app.reset();
    arguments = std::move(args);
    arguments.insert(arguments.begin(), "psychar");
    argv.clear();
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    argc = static_cast<int>(arguments.size());
    app = std::make_unique<CPsycharApp>(argc, argv.data());
    return *app;
}

void StartupSwitchesTests::UnknownSwitchEndsWithAMessage() {
    CPsycharApp& started = Start({"-x", chart.toStdString()});
    MessageBoxAnswer answer(QMessageBox::Ok);
    QVERIFY(!started.InitInstance());
    QVERIFY(answer.shown);
    QVERIFY2(answer.text.contains("Unknown switch -x"), qPrintable(answer.text));
    QCOMPARE(started.GetExitCode(), 2);
    // Refused before any window or document.
    QVERIFY(!started.GetMainFrame());
}

void StartupSwitchesTests::PrintVerbsPrintTheFileNotOpenTheSwitchAsFiles() {
    // No printer is installed where the tests run: the print is refused with the name of
    // the printer, after the file was opened; "/pt" and the printer's name open nothing.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    std::vector<Case> cases = {
        {{"/pt", chart.toStdString(), "Office laser"},
         "The printer Office laser is not installed."},
    };
    // A machine with a default printer would print a real page.
    if (QPrinterInfo::defaultPrinter().isNull())
        cases.push_back({{"-P", chart.toStdString()}, "No printer is installed."});
    for (const Case& c : cases) {
        CPsycharApp& started = Start(c.args);
        MessageBoxAnswer answer(QMessageBox::Ok);
        QVERIFY(!started.InitInstance());
        QCOMPARE(answer.text, QString(c.message));
        QCOMPARE(started.GetExitCode(), 1);
        CMainFrame* frame = started.GetMainFrame();
        QVERIFY(frame);
        QVERIFY(!frame->isVisible());
        QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(frame->GetDocuments().front()->GetPathName()), chart);
    }
    // A file that cannot be opened ends the print with the open's message.
    CPsycharApp& started = Start({"/p", folder.filePath("missing.hxc").toStdString()});
    MessageBoxAnswer answer(QMessageBox::Ok);
    QVERIFY(!started.InitInstance());
    QVERIFY(answer.shown);
    QCOMPARE(started.GetExitCode(), 1);
    QVERIFY(started.GetMainFrame()->GetDocuments().empty());
    app.reset();
}

int main(int argc, char** argv) {
    UseTestProfile();
    StartupSwitchesTests tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "StartupSwitchesTests.moc"
