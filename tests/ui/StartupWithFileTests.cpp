#include "EditorTestSupport.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "ui/ChildFrame.h"
#include "ui/FileCommands.h"
#include "ui/MainFrame.h"
#include "ui/PsycharApp.h"

#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

// The program started with a file name: it opens that file in place of a new document
// and puts the file on the recent-file list.
class StartupWithFileTests : public QObject {
    Q_OBJECT
public:
    StartupWithFileTests(CPsycharApp& application, QString file) : app(application), path(file) {}

private slots:
    void OpensTheNamedFile();

private:
    CPsycharApp& app;
    QString path;
};

void StartupWithFileTests::OpensTheNamedFile() {
    CMainFrame* frame = app.GetMainFrame();
    QVERIFY(frame);
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    const CPsycharDoc& document = *frame->GetDocuments().front();
    QCOMPARE(QString::fromStdString(document.GetPathName()), path);
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("named"));
    QVERIFY(document.FindLayer("Named layer"));
    QCOMPARE(frame->GetFileCommands().GetRecentFiles().GetEntries().value(0), path);
}

int main(int argc, char** argv) {
    UseTestProfile();
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = folder.filePath("named.hxc");
    {
        CPsycharDoc document;
        document.NewDocument();
        document.AddLayer("Named layer", RGB(0, 128, 0), true);
        if (SaveDocumentFile(document, path.toStdString()))
            return 1;
    }
    std::string program = argv[0];
    std::string file = path.toStdString();
    std::vector<char*> arguments{program.data(), file.data(), nullptr};
    int programArgc = 2;
    CPsycharApp app(programArgc, arguments.data());
    if (!app.InitInstance())
        return 1;
    StartupWithFileTests tests(app, path);
    return QTest::qExec(&tests, argc, argv);
}

#include "StartupWithFileTests.moc"
