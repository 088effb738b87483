#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentSnapshot.h"
#include "resources/StringIds.h"
#include "ui/Autosave.h"
#include "ui/ChildFrame.h"
#include "ui/DocumentHistory.h"
#include "ui/FileCommands.h"
#include "ui/MainFrame.h"
#include "ui/Profile.h"
#include "ui/PsycharApp.h"
#include "ui/RecoveryOffer.h"
#include "ui/RecoveryStore.h"
#include "ui/dialogs/RecoveryDlg.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Bytes AsBytes(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s could not be written", qPrintable(path));
}

// The one edit of the tests: a point on the active layer, as one step of the history.
void AddPointAsAnEdit(CPsycharDoc& document, const char* name) {
    DocumentHistory::Of(document).Record(QStringLiteral("Insert Air Point"),
                                         [&] { document.AddPoint(0.009, 45.0, name, {}); });
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

unsigned Mode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

// The editor in a process of its own (this program started again with "--child"): it opens
// the chart file, makes one edit, writes what a save would write to the expect file and
// runs with a one-second autosave. "--wait" runs until it is killed; "--quit" prints "saved"
// after its first recovery file and closes its window, discarding the changes.
int RunChildEditor(int argc, char** argv) {
    // The editor sees the chart file alone on its command line.
    QStringList arguments;
    char* chart = nullptr;
    for (int index = 2; index < argc; ++index) {
        if (argv[index][0] == '-')
            arguments.append(QString::fromLocal8Bit(argv[index]));
        else
            chart = argv[index];
    }
    char* editorArgv[] = {argv[0], chart, nullptr};
    int editorArgc = chart ? 2 : 1;
    CPsycharApp app(editorArgc, editorArgv);
    if (!app.InitInstance())
        return 1;
    CMainFrame& frame = *app.GetMainFrame();
    CPsycharDoc& document = *frame.GetDocuments().front();
    AddPointAsAnEdit(document, "Kept");
    const Bytes stream = TakeDocumentSnapshot(document);
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("--expect=")))
            WriteFile(argument.mid(9), QByteArray(reinterpret_cast<const char*>(stream.data()),
                                                  static_cast<qsizetype>(stream.size())));
    // Closing asks whether to save the changes: the user says no.
    std::optional<MessageBoxAnswer> discard;
    if (arguments.contains(QStringLiteral("--quit"))) {
        discard.emplace(QMessageBox::No);
        CAutosave* autosave = frame.findChild<CAutosave*>();
        QObject::connect(autosave, &CAutosave::Saved, &frame, [&frame] {
            std::puts("saved");
            std::fflush(stdout);
            QTimer::singleShot(0, &frame, &QWidget::close);
        });
    }
    return app.exec();
}

} // namespace

// Autosave of modified documents to recovery files, and their restoring at the next start
// after a run that did not end cleanly, with real editor processes.
class RecoveryTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void IntervalComesFromTheEnvironmentOrTheProfile();
    void OnlyModifiedDocumentsKeepARecoveryFile();
    void AFolderThatCouldNotBeWrittenAtTheStartTakesTheWorkOnceItCan();
    void KilledEditorsWorkIsRestoredIntact();
    void CleanExitLeavesNoRecoveryFile();
    void TemporaryFilesOfAKilledWriteGoAtTheNextStart();
    void UnreadableRecoveryFileIsReportedAndKeptAside();
    void LaterKeepsTheWorkAndDeclinedWorkIsDiscarded();
    void RestoredDocumentsNeverSavedAreToldApart();
    void RestoredWorkTakesThePlaceOfItsFileOrAsksWhichToKeep();
    void DialogListsTheDocumentsChecked();
    void DialogShowsWhenEveryDocumentWasKeptBesideALongPath();

private:
    QString PathOf(const QString& name) const { return folder->filePath(name); }
    // The recovery folder of a child editor, whose data folder is data/ in the test's folder.
    QString ChildRecoveryFolder() const { return PathOf("data/Calorix/Psychar/recovery"); }
    // Starts a child editor on the chart file.
    void StartChild(QProcess& child, const QString& mode, const QString& chart);
    // A chart file with one point, and its bytes.
    QString SavedChart(const QString& name);

    std::unique_ptr<QTemporaryDir> folder;
};

void RecoveryTests::init() {
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    qunsetenv("PSYCHAR_AUTOSAVE_SECONDS");
    Profile().remove(QStringLiteral("Settings/AutosaveSeconds"));
}

void RecoveryTests::cleanup() {
    qunsetenv("PSYCHAR_AUTOSAVE_SECONDS");
    folder.reset();
}

void RecoveryTests::StartChild(QProcess& child, const QString& mode, const QString& chart) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", PathOf("data"));
    environment.insert("PSYCHAR_AUTOSAVE_SECONDS", "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", mode, "--expect=" + PathOf("expected.hxc"), chart});
    QVERIFY(child.waitForStarted(10000));
}

QString RecoveryTests::SavedChart(const QString& name) {
    CPsycharDoc document;
    document.NewDocument();
    document.AddPoint(0.007, 35.0, "Saved", {});
    const QString path = PathOf(name);
    if (SaveDocumentFile(document, path.toStdString()))
        qFatal("the chart could not be saved");
    return path;
}

void RecoveryTests::IntervalComesFromTheEnvironmentOrTheProfile() {
    struct Case {
        const char* environment; // nullptr: not set
        const char* profile;     // nullptr: not set
        int seconds;
    };
    const Case cases[] = {
        {nullptr, nullptr, CAutosave::defaultSeconds},
        {nullptr, "30", 30},
        {nullptr, "0", 0},
        {nullptr, "soon", CAutosave::defaultSeconds},
        {"5", "30", 5},
        {"0", "30", 0},
        {"-3", "30", 30},
        {"many", nullptr, CAutosave::defaultSeconds},
    };
    for (const Case& c : cases) {
        if (c.environment)
            qputenv("PSYCHAR_AUTOSAVE_SECONDS", c.environment);
        else
            qunsetenv("PSYCHAR_AUTOSAVE_SECONDS");
        if (c.profile)
            Profile().setValue("Settings/AutosaveSeconds", c.profile);
        else
            Profile().remove("Settings/AutosaveSeconds");
        QVERIFY2(CAutosave::IntervalSeconds() == c.seconds,
                 qPrintable(QStringLiteral("%1 / %2").arg(c.environment, c.profile)));
    }
}

void RecoveryTests::OnlyModifiedDocumentsKeepARecoveryFile() {
    const QString recovery = PathOf("recovery");
    ShownMainFrame editor(QSize(1000, 700));
    CMainFrame& frame = editor.frame;
    CRecoveryStore store(recovery);
    QVERIFY(store.IsLocked());
    CAutosave autosave(frame, store);
    CPsycharDoc& document = frame.NewDocument()->GetDocument();
    DocumentHistory& history = DocumentHistory::Of(document);

    autosave.SaveAll();
    QVERIFY(store.GetFiles().isEmpty());

    AddPointAsAnEdit(document, "P");
    autosave.SaveAll();
    QCOMPARE(store.GetFiles().size(), 1);
    QCOMPARE(AsBytes(FileBytes(store.GetFiles().front())), TakeDocumentSnapshot(document));
    // Unsaved work is the user's alone to read.
    for (const QString& file : FilesIn(recovery))
        if (!file.endsWith(QStringLiteral(".lock")))
            QCOMPARE(Mode(QDir(recovery).filePath(file)), 0600u);
    // No edit: the flag and the history are as they were.
    QVERIFY(document.IsModified());
    QCOMPARE(history.GetStepCount(), 1);
    QVERIFY(history.CanUndo());

    // Undone back to its state on opening: the file goes at once.
    history.Undo();
    QVERIFY(store.GetFiles().isEmpty());
    history.Redo();
    autosave.SaveAll();
    QCOMPARE(store.GetFiles().size(), 1);

    // A save removes it; a new edit brings it back; closing the document removes it.
    frame.GetFileCommands().askSaveFileName = [this](const QString&) { return PathOf("a.hxc"); };
    QVERIFY(frame.GetFileCommands().SaveDocument(document));
    QVERIFY(store.GetFiles().isEmpty());
    AddPointAsAnEdit(document, "Q");
    autosave.SaveAll();
    QCOMPARE(store.GetFiles().size(), 1);
    {
        MessageBoxAnswer discard(QMessageBox::No);
        frame.GetFileCommands().CloseDocument(document);
        QVERIFY(discard.shown);
    }
    QTRY_VERIFY(frame.GetDocuments().empty());
    QVERIFY(store.GetFiles().isEmpty());
    QCOMPARE(FilesIn(recovery), QStringList(store.GetSession() + ".lock"));
}

void RecoveryTests::AFolderThatCouldNotBeWrittenAtTheStartTakesTheWorkOnceItCan() {
    // A file in the place of the data folder stands for a disk that is full or not mounted
    // yet when the editor starts.
    const QString data = PathOf("data");
    WriteFile(data, "in the way");
    const QString recovery = data + "/recovery";
    ShownMainFrame editor(QSize(1000, 700));
    CMainFrame& frame = editor.frame;
    CRecoveryStore store(recovery);
    QVERIFY(!store.IsLocked());
    CAutosave autosave(frame, store);
    CPsycharDoc& document = frame.NewDocument()->GetDocument();
    AddPointAsAnEdit(document, "P");

    QVERIFY(!autosave.Save(document));
    // The folder is named as a folder, not as a file.
    QCOMPARE(frame.statusBar()->currentMessage(),
             "Unsaved work could not be kept for recovery in the folder " +
                 QDir::toNativeSeparators(recovery) + ".");
    QVERIFY(document.IsModified());

    QVERIFY(QFile::remove(data));
    QVERIFY(autosave.Save(document));
    QVERIFY(store.IsLocked());
    QCOMPARE(store.GetFiles().size(), 1);
    QCOMPARE(AsBytes(FileBytes(store.GetFiles().front())), TakeDocumentSnapshot(document));
    // Unsaved work is the user's alone to read.
    for (const QString& file : FilesIn(recovery))
        if (!file.endsWith(QStringLiteral(".lock")))
            QCOMPARE(Mode(QDir(recovery).filePath(file)), 0600u);
    QVERIFY(QFile::exists(recovery + "/" + store.GetSession() + ".lock"));
}

void RecoveryTests::KilledEditorsWorkIsRestoredIntact() {
    const QString chart = SavedChart("chart.hxc");
    const QByteArray chartBytes = FileBytes(chart);
    QProcess child;
    StartChild(child, "--wait", chart);
    const auto recoveryFiles = [this] {
        return QDir(ChildRecoveryFolder()).entryList({"*.hxc"}, QDir::Files);
    };
    QTRY_VERIFY_WITH_TIMEOUT(recoveryFiles().size() == 1, 20000);
    const QByteArray expected = FileBytes(PathOf("expected.hxc"));
    QVERIFY(!expected.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(FileBytes(ChildRecoveryFolder() + "/" + recoveryFiles().front()),
                              expected, 10000);
    // The user's own file is untouched.
    QCOMPARE(FileBytes(chart), chartBytes);

    // A second editor leaves the work of a running one alone.
    {
        CRecoveryStore second(ChildRecoveryFolder());
        const CRecoveryStore::LeftOvers found = second.ClaimLeftOvers();
        QVERIFY(found.documents.empty());
        QVERIFY(found.unreadable.empty());
    }
    QCOMPARE(recoveryFiles().size(), 1);

    child.kill();
    QVERIFY(child.waitForFinished(10000));

    ShownMainFrame editor(QSize(1000, 700));
    CMainFrame& frame = editor.frame;
    CRecoveryStore store(ChildRecoveryFolder());
    CAutosave autosave(frame, store);
    std::vector<RecoveryInfo> offered;
    const int restored = OfferRecovery(frame, store, autosave, [&](const auto& leftOvers) {
        for (const CRecoveryStore::LeftOver& leftOver : leftOvers)
            offered.push_back(leftOver.info);
        return std::optional<std::vector<bool>>(std::vector<bool>(leftOvers.size(), true));
    });
    QCOMPARE(restored, 1);
    QCOMPARE(offered.size(), std::size_t{1});
    QCOMPARE(offered.front().path, chart);

    QCOMPARE(frame.GetDocuments().size(), std::size_t{1});
    CPsycharDoc& document = *frame.GetDocuments().front();
    QCOMPARE(AsBytes(expected), TakeDocumentSnapshot(document));
    QVERIFY(document.IsModified());
    QCOMPARE(QString::fromStdString(document.GetPathName()), chart);
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("chart"));
    QVERIFY(frame.GetFramesOf(&document).front()->isWindowModified());
    DocumentHistory& history = DocumentHistory::Of(document);
    QCOMPARE(history.GetStepCount(), 0);
    QVERIFY(!frame.GetCommands().Get(ID_EDIT_UNDO)->isEnabled());
    // Its work is kept by this run now; the killed run's files and lock are gone.
    QCOMPARE(FilesIn(ChildRecoveryFolder()),
             Sorted({QFileInfo(store.GetFiles().value(0)).fileName(),
                     QFileInfo(store.GetFiles().value(0)).completeBaseName() + ".json",
                     store.GetSession() + ".lock"}));

    // An edit undone does not pass for the file.
    AddPointAsAnEdit(document, "After");
    history.Undo();
    QVERIFY(document.IsModified());
    // Save writes where it belongs.
    QVERIFY(frame.GetFileCommands().SaveDocument(document));
    QCOMPARE(AsBytes(FileBytes(chart)), AsBytes(expected));
    QVERIFY(store.GetFiles().isEmpty());
}

void RecoveryTests::CleanExitLeavesNoRecoveryFile() {
    QProcess child;
    StartChild(child, "--quit", SavedChart("chart.hxc"));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(child.readAllStandardOutput().contains("saved"));
    QCOMPARE(FilesIn(ChildRecoveryFolder()), QStringList());
}

// A run killed in the middle of writing a recovery file leaves its temporary file; the next
// run removes it, and keeps those of a run still writing.
void RecoveryTests::TemporaryFilesOfAKilledWriteGoAtTheNextStart() {
    const QString recovery = PathOf("recovery");
    QVERIFY(QDir().mkpath(recovery));
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const QString stale = QStringLiteral(".psychar-%1-1.tmp").arg(ended);
    const QString running = QStringLiteral(".psychar-%1-1.tmp").arg(::getpid());
    WriteFile(QDir(recovery).filePath(stale), "half");
    WriteFile(QDir(recovery).filePath(running), "half");
    CRecoveryStore store(recovery);
    QCOMPARE(FilesIn(recovery), Sorted({running, store.GetSession() + ".lock"}));
}

void RecoveryTests::UnreadableRecoveryFileIsReportedAndKeptAside() {
    const QString recovery = PathOf("recovery");
    QVERIFY(QDir().mkpath(recovery));
    const QString damaged = QUuid::createUuid().toString(QUuid::Id128) + "-1";
    WriteFile(recovery + "/" + damaged + ".hxc", "not a chart document");
    WriteFile(recovery + "/" + damaged + ".json", R"({"title": "Damaged", "path": ""})");
    const QString readable = QUuid::createUuid().toString(QUuid::Id128) + "-1";
    WriteFile(recovery + "/" + readable + ".hxc", FileBytes(SavedChart("chart.hxc")));
    WriteFile(recovery + "/" + readable + ".json", R"({"title": "Psychar2", "path": ""})");

    ShownMainFrame editor(QSize(1000, 700));
    CRecoveryStore store(recovery);
    CAutosave autosave(editor.frame, store);
    MessageBoxAnswer report(QMessageBox::Ok);
    std::vector<QString> offered;
    const int restored = OfferRecovery(editor.frame, store, autosave, [&](const auto& leftOvers) {
        for (const CRecoveryStore::LeftOver& leftOver : leftOvers)
            offered.push_back(leftOver.info.title);
        return std::optional<std::vector<bool>>(std::vector<bool>{true});
    });
    QVERIFY(report.shown);
    QVERIFY2(report.text.contains(damaged + ".hxc"), qPrintable(report.text));
    QCOMPARE(offered, std::vector<QString>{"Psychar2"});
    QCOMPARE(restored, 1);
    // A document never saved keeps its title and has no path.
    const CPsycharDoc& document = *editor.frame.GetDocuments().front();
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("Psychar2"));
    QVERIFY(document.GetPathName().empty());
    // Kept, out of the way of the next start.
    QCOMPARE(FileBytes(recovery + "/unreadable/" + damaged + ".hxc"),
             QByteArray("not a chart document"));
    QVERIFY(QFile::exists(recovery + "/unreadable/" + damaged + ".json"));
    QVERIFY(!QFile::exists(recovery + "/" + damaged + ".hxc"));
    QVERIFY(!QFile::exists(recovery + "/" + readable + ".hxc"));
}

void RecoveryTests::LaterKeepsTheWorkAndDeclinedWorkIsDiscarded() {
    const QString recovery = PathOf("recovery");
    QVERIFY(QDir().mkpath(recovery));
    const QString left = QUuid::createUuid().toString(QUuid::Id128);
    WriteFile(recovery + "/" + left + "-1.hxc", FileBytes(SavedChart("chart.hxc")));
    WriteFile(recovery + "/" + left + "-1.json", R"({"title": "Psychar", "path": ""})");
    // A lock whose run never wrote anything goes quietly.
    const QString idle = QUuid::createUuid().toString(QUuid::Id128);
    WriteFile(recovery + "/" + idle + ".lock",
              QStringLiteral("999999\npsychar\n%1\n").arg(QSysInfo::machineHostName()).toUtf8());

    ShownMainFrame editor(QSize(1000, 700));
    CMainFrame& frame = editor.frame;
    CChildFrame* untouched = frame.NewDocument();
    CRecoveryStore store(recovery);
    CAutosave autosave(frame, store);
    const auto answer = [](std::optional<std::vector<bool>> given) {
        return [given](const auto&) { return given; };
    };
    QCOMPARE(OfferRecovery(frame, store, autosave, answer(std::nullopt)), 0);
    QCOMPARE(FilesIn(recovery),
             Sorted({left + "-1.hxc", left + "-1.json", store.GetSession() + ".lock"}));
    QCOMPARE(frame.GetDocuments().size(), std::size_t{1});
    QVERIFY(untouched->isVisible());

    QCOMPARE(OfferRecovery(frame, store, autosave, answer(std::vector<bool>{false})), 0);
    QCOMPARE(FilesIn(recovery), QStringList(store.GetSession() + ".lock"));
    QCOMPARE(frame.GetDocuments().size(), std::size_t{1});
}

void RecoveryTests::RestoredDocumentsNeverSavedAreToldApart() {
    // Two runs that crashed, each with a first new document, one with a second as well.
    const QString recovery = PathOf("recovery");
    QVERIFY(QDir().mkpath(recovery));
    const QByteArray chart = FileBytes(SavedChart("chart.hxc"));
    const QString first = QUuid::createUuid().toString(QUuid::Id128);
    const QString second = QUuid::createUuid().toString(QUuid::Id128);
    const QString left[][2] = {
        {first + "-1", "Psychar"}, {first + "-2", "Psychar2"}, {second + "-1", "Psychar"}};
    for (const auto& [file, title] : left) {
        WriteFile(recovery + "/" + file + ".hxc", chart);
        WriteFile(recovery + "/" + file + ".json",
                  QStringLiteral(R"({"title": "%1", "path": ""})").arg(title).toUtf8());
    }

    ShownMainFrame editor(QSize(1000, 700));
    CMainFrame& frame = editor.frame;
    // The untouched new document the editor started with makes way.
    frame.NewDocument();
    CRecoveryStore store(recovery);
    CAutosave autosave(frame, store);
    QCOMPARE(OfferRecovery(frame, store, autosave,
                           [](const auto& leftOvers) {
                               return std::optional<std::vector<bool>>(
                                   std::vector<bool>(leftOvers.size(), true));
                           }),
             3);
    QTRY_COMPARE(frame.GetDocuments().size(), std::size_t{3});
    frame.NewDocument();
    QStringList titles;
    for (const auto& document : frame.GetDocuments())
        titles.append(QString::fromStdString(document->GetTitle()));
    QCOMPARE(titles.size(), 4);
    QCOMPARE(titles.count("Psychar"), 1);
    QCOMPARE(titles.count("Psychar2"), 1);
    QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), 4);
}

void RecoveryTests::RestoredWorkTakesThePlaceOfItsFileOrAsksWhichToKeep() {
    // The editor started on its files, one of them then changed; the work of a crashed run
    // on both is restored. The unmodified window makes way at once; for the changed one the
    // user chooses which work to keep, and one file is never open twice.
    struct Case {
        QMessageBox::StandardButton answer;
        bool restoredKept;
    };
    for (const Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false}}) {
        QTemporaryDir caseFolder;
        const auto pathOf = [&](const QString& name) { return caseFolder.filePath(name); };
        const QString recovery = pathOf("recovery");
        QVERIFY(QDir().mkpath(recovery));
        const QString untouchedFile = pathOf("untouched.hxc");
        const QString changedFile = pathOf("changed.hxc");
        for (const QString& file : {untouchedFile, changedFile})
            QVERIFY(QFile::copy(SavedChart("saved.hxc"), file));
        const QString left = QUuid::createUuid().toString(QUuid::Id128);
        CPsycharDoc work;
        work.NewDocument();
        work.AddPoint(0.010, 50.0, "Work", {});
        const Bytes workBytes = TakeDocumentSnapshot(work);
        for (const auto& [number, file] :
             {std::pair{1, untouchedFile}, std::pair{2, changedFile}}) {
            const QString name = recovery + "/" + left + "-" + QString::number(number);
            WriteFile(name + ".hxc", QByteArray(reinterpret_cast<const char*>(workBytes.data()),
                                                static_cast<qsizetype>(workBytes.size())));
            WriteFile(name + ".json", QStringLiteral(R"({"title": "%1", "path": "%2"})")
                                          .arg(QFileInfo(file).completeBaseName(), file)
                                          .toUtf8());
        }

        ShownMainFrame editor(QSize(1000, 700));
        CMainFrame& frame = editor.frame;
        QVERIFY(frame.OpenDocumentFile(untouchedFile));
        CChildFrame* changed = frame.OpenDocumentFile(changedFile);
        QVERIFY(changed);
        AddPointAsAnEdit(changed->GetDocument(), "Changed here");
        const Bytes changedBytes = TakeDocumentSnapshot(changed->GetDocument());
        CRecoveryStore store(recovery);
        CAutosave autosave(frame, store);
        MessageBoxAnswer choice(c.answer);
        QCOMPARE(OfferRecovery(frame, store, autosave,
                               [](const auto&) {
                                   return std::optional<std::vector<bool>>({true, true});
                               }),
                 c.restoredKept ? 2 : 1);
        QVERIFY(choice.shown);
        QCOMPARE(choice.text, "The file " + QDir::toNativeSeparators(changedFile) +
                                  " is already open, with changes of its own that are not "
                                  "saved.\n\nKeep the restored work in its place (the open "
                                  "document's changes are lost), or keep the open document "
                                  "(the restored work is discarded)?");

        // One document for each file, holding the work kept.
        QTRY_COMPARE(frame.GetDocuments().size(), std::size_t{2});
        QTRY_COMPARE(frame.GetChildFrames().size(), std::size_t{2});
        for (const auto& document : frame.GetDocuments()) {
            QVERIFY(document->IsModified());
            const QString path = QString::fromStdString(document->GetPathName());
            const bool restored = path == untouchedFile || c.restoredKept;
            QCOMPARE(TakeDocumentSnapshot(*document), restored ? workBytes : changedBytes);
        }
        // The work not kept is not offered again.
        for (const QString& file : FilesIn(recovery))
            QVERIFY2(!file.startsWith(left), qPrintable(file));
    }
}

void RecoveryTests::DialogListsTheDocumentsChecked() {
    std::vector<CRecoveryStore::LeftOver> leftOvers;
    const QDateTime saved(QDate(2026, 12, 24), QTime(9, 30));
    leftOvers.push_back({"a.hxc", {"chart", "/work/chart.hxc"}, saved, nullptr});
    leftOvers.push_back({"b.hxc", {"Psychar2", ""}, saved, nullptr});
    CRecoveryDlg dialog(leftOvers);
    QTreeWidget* list = dialog.GetList();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QString("chart"));
    QCOMPARE(list->topLevelItem(0)->text(1), QString("/work/chart.hxc"));
    QCOMPARE(list->topLevelItem(1)->text(1), QString("(never saved)"));
    QCOMPARE(list->topLevelItem(0)->text(2), QLocale().toString(saved, QLocale::ShortFormat));
    QCOMPARE(dialog.GetChecked(), std::vector<bool>({true, true}));
    list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(dialog.GetChecked(), std::vector<bool>({true, false}));
}

void RecoveryTests::DialogShowsWhenEveryDocumentWasKeptBesideALongPath() {
    const QString title = "Supply air handling unit AHU-03, winter design case with reheat";
    const QString path = "/home/engineer/projects/2026/hospital-extension-building-c/hvac/"
                         "psychrometrics/calculations/" +
                         title + ".hxc";
    std::vector<CRecoveryStore::LeftOver> leftOvers;
    leftOvers.push_back({"a.hxc", {title, path}, QDateTime::currentDateTime(), nullptr});
    CRecoveryDlg dialog(leftOvers);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.GetList();
    QHeaderView* header = list->header();
    // The time is whole in sight, without scrolling; the path shows its ends, and whole in
    // its tip.
    const int timeColumn = 2;
    QVERIFY(header->sectionViewportPosition(timeColumn) >= 0);
    QVERIFY2(header->sectionViewportPosition(timeColumn) + header->sectionSize(timeColumn) <=
                 list->viewport()->width(),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(header->sectionViewportPosition(timeColumn))
                            .arg(header->sectionSize(timeColumn))
                            .arg(list->viewport()->width())));
    const QFontMetrics metrics(list->font());
    QVERIFY(header->sectionSize(timeColumn) >=
            metrics.horizontalAdvance(list->topLevelItem(0)->text(timeColumn)));
    QCOMPARE(list->topLevelItem(0)->toolTip(1), path);
    QCOMPARE(list->topLevelItem(0)->toolTip(0), title);
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    // The dialog stays on the screen.
    QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--child")
        return RunChildEditor(argc, argv);
    QApplication app(argc, argv);
    RecoveryTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}

#include "RecoveryTests.moc"
