#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/ChildFrame.h"
#include "ui/FileCommands.h"
#include "ui/MainFrame.h"
#include "ui/RecentFileList.h"
#include "ui/ToolBarEx.h"

#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

QStringList StoredRecentFiles() {
    QSettings settings("Calorix", "Psychar");
    settings.beginGroup("Recent File List");
    QStringList files;
    for (int index = 1; index <= 6; ++index)
        files.append(settings.value(QString("File%1").arg(index)).toString());
    return files;
}

void ClearRecentFiles() {
    QSettings settings("Calorix", "Psychar");
    settings.remove("Recent File List");
}

} // namespace

// New, Open, Save, Save As, Close, the recent files and dropped files, on real files in a
// temporary folder.
class FileCommandsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void init();
    void cleanup();

    void SaveAsThenReopen();
    void SaveWritesTheDocumentsOwnFile();
    void YesToTheQuestionSavesBeforeClosing();
    void CancelledSaveAsKeepsTheDocumentOpen();
    void DamagedFileIsReportedAndOpensNothing();
    void MissingFileLeavesTheRecentList();
    void OpeningAnOpenFileActivatesItsWindow();
    void RecentListKeepsFourNewestFirst();
    void DroppedFilesOpen();

private:
    QString PathOf(const QString& name) const { return folder->filePath(name); }
    // A new document saved under the name, then closed.
    QString SavedDocument(const QString& name, const std::string& extraLayer);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ShownMainFrame> editor;
    CMainFrame* frame = nullptr;
};

void FileCommandsTests::init() {
    ClearRecentFiles();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    editor = std::make_unique<ShownMainFrame>(QSize(1000, 700));
    frame = &editor->frame;
    QVERIFY(QTest::qWaitForWindowExposed(frame));
}

void FileCommandsTests::cleanup() {
    frame = nullptr;
    editor.reset();
    folder.reset();
}

QString FileCommandsTests::SavedDocument(const QString& name, const std::string& extraLayer) {
    CChildFrame* child = frame->NewDocument();
    CPsycharDoc& document = child->GetDocument();
    document.AddLayer(extraLayer, RGB(255, 0, 0), true);
    document.SetModifiedFlag();
    const QString path = PathOf(name);
    frame->GetFileCommands().askSaveFileName = [path](const QString&) { return path; };
    if (!frame->GetFileCommands().SaveDocumentAs(document))
        return {};
    child->close();
    // The window goes at the next turn of the event loop, and the document with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return frame->GetDocuments().empty() ? path : QString();
}

void FileCommandsTests::SaveAsThenReopen() {
    CChildFrame* child = frame->NewDocument();
    // The window becomes the active one as the event loop turns.
    QApplication::processEvents();
    CPsycharDoc& document = child->GetDocument();
    document.AddLayer("Winter", RGB(255, 0, 0), true);
    document.SetModifiedFlag();
    QString suggested;
    // A name without an extension takes ".hxc".
    frame->GetFileCommands().askSaveFileName = [&](const QString& name) {
        suggested = name;
        return PathOf("office");
    };
    frame->GetCommands().Get(ID_FILE_SAVE_AS)->trigger();
    QCOMPARE(suggested, QString("Psychar.hxc"));
    QVERIFY(QFile::exists(PathOf("office.hxc")));
    QVERIFY(!document.IsModified());
    QCOMPARE(QString::fromStdString(document.GetPathName()), PathOf("office.hxc"));
    QCOMPARE(QString::fromStdString(document.GetTitle()), QString("office"));
    QCOMPARE(child->windowTitle(), QString("office[*]"));
    QCOMPARE(StoredRecentFiles().first(), PathOf("office.hxc"));

    child->close();
    QTRY_VERIFY(frame->GetDocuments().empty());
    frame->GetFileCommands().askOpenFileName = [&] { return PathOf("office.hxc"); };
    frame->GetCommands().Get(ID_FILE_OPEN)->trigger();
    CChildFrame* opened = frame->GetActiveChildFrame();
    QVERIFY(opened);
    QStringList layers;
    opened->GetDocument().ForEachLayer(
        [&](const CLayer& layer) { layers.append(QString::fromStdString(layer.GetName())); });
    QCOMPARE(layers, QStringList({"__Paper", "__Chart", "Layer1", "Winter"}));
    QCOMPARE(QString::fromStdString(opened->GetDocument().GetTitle()), QString("office"));
    QVERIFY(!opened->GetDocument().IsModified());
    QCOMPARE(frame->GetToolBar()->GetLayerBox()->count(), 2);
}

void FileCommandsTests::SaveWritesTheDocumentsOwnFile() {
    const QString path = SavedDocument("plant.hxc", "Summer");
    QVERIFY(!path.isEmpty());
    const QByteArray before = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    CChildFrame* child = frame->OpenDocumentFile(path);
    QVERIFY(child);
    QApplication::processEvents();
    child->GetDocument().AddLayer("Autumn", RGB(0, 255, 0), true);
    child->GetDocument().SetModifiedFlag();
    frame->GetFileCommands().askSaveFileName = [](const QString&) -> QString {
        qFatal("Save asks for a name only when the document has none");
        return {};
    };
    frame->GetCommands().Get(ID_FILE_SAVE)->trigger();
    QVERIFY(!child->GetDocument().IsModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().size() > before.size());
}

void FileCommandsTests::YesToTheQuestionSavesBeforeClosing() {
    const QString path = SavedDocument("hall.hxc", "Summer");
    CChildFrame* child = frame->OpenDocumentFile(path);
    QVERIFY(child);
    child->GetDocument().AddLayer("Autumn", RGB(0, 255, 0), true);
    child->GetDocument().SetModifiedFlag();
    {
        MessageBoxAnswer answer(QMessageBox::Yes);
        QVERIFY(child->close());
        QVERIFY(answer.shown);
        QCOMPARE(answer.text, QString("Save changes to hall?"));
    }
    QTRY_VERIFY(frame->GetDocuments().empty());
    CChildFrame* reopened = frame->OpenDocumentFile(path);
    QVERIFY(reopened);
    QVERIFY(reopened->GetDocument().FindLayer("Autumn"));
}

void FileCommandsTests::CancelledSaveAsKeepsTheDocumentOpen() {
    CChildFrame* child = frame->NewDocument();
    child->GetDocument().SetModifiedFlag();
    frame->GetFileCommands().askSaveFileName = [](const QString&) { return QString(); };
    MessageBoxAnswer answer(QMessageBox::Yes);
    QVERIFY(!child->close());
    QVERIFY(answer.shown);
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    QVERIFY(child->GetDocument().IsModified());
    child->GetDocument().SetModifiedFlag(false);
}

void FileCommandsTests::DamagedFileIsReportedAndOpensNothing() {
    const QString path = PathOf("damaged.hxc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(40, '\x01'));
    file.close();
    MessageBoxAnswer answer(QMessageBox::Ok);
    QVERIFY(!frame->OpenDocumentFile(path));
    QVERIFY(answer.shown);
    QCOMPARE(answer.text, QString("Unexpected file format."));
    QVERIFY(frame->GetDocuments().empty());
    QVERIFY(frame->GetChildFrames().empty());
}

void FileCommandsTests::MissingFileLeavesTheRecentList() {
    const QString kept = SavedDocument("kept.hxc", "A");
    const QString gone = SavedDocument("gone.hxc", "B");
    QVERIFY(QFile::remove(gone));
    QCOMPARE(frame->GetFileCommands().GetRecentFiles().GetEntries(), QStringList({gone, kept}));
    MessageBoxAnswer answer(QMessageBox::Ok);
    QVERIFY(!frame->OpenDocumentFile(gone));
    QVERIFY(answer.shown);
    QCOMPARE(answer.text, QString("The file %1 was not found.").arg(gone));
    QCOMPARE(frame->GetFileCommands().GetRecentFiles().GetEntries(), QStringList({kept}));
    QCOMPARE(StoredRecentFiles().mid(0, 2), QStringList({kept, QString()}));
}

void FileCommandsTests::OpeningAnOpenFileActivatesItsWindow() {
    const QString path = SavedDocument("twice.hxc", "A");
    CChildFrame* first = frame->OpenDocumentFile(path);
    frame->NewDocument();
    QVERIFY(frame->GetActiveChildFrame() != first);
    QCOMPARE(frame->OpenDocumentFile(path), first);
    QCOMPARE(frame->GetActiveChildFrame(), first);
    QCOMPARE(frame->GetDocuments().size(), std::size_t{2});
}

void FileCommandsTests::RecentListKeepsFourNewestFirst() {
    CRecentFileList& recent = frame->GetFileCommands().GetRecentFiles();
    for (const char* name : {"a.hxc", "b.hxc", "c.hxc", "d.hxc", "e.hxc"})
        recent.Add(PathOf(name));
    recent.Add(PathOf("c.hxc"));
    const QStringList expected{PathOf("c.hxc"), PathOf("e.hxc"), PathOf("d.hxc"), PathOf("b.hxc")};
    QCOMPARE(recent.GetEntries(), expected);
    QCOMPARE(StoredRecentFiles(), expected + QStringList({QString(), QString()}));
    // A new list reads what the last one wrote.
    QCOMPARE(CRecentFileList().GetEntries(), expected);

    // The File menu lists them, numbered, in place of "Recent file".
    QMenu* file = frame->menuBar()->actions().first()->menu();
    QMetaObject::invokeMethod(file, "aboutToShow");
    QStringList shown;
    for (QAction* action : file->actions())
        if (action->property("recentFileEntry").toBool())
            shown.append(action->text());
    QCOMPARE(shown.size(), CRecentFileList::maxEntries);
    QCOMPARE(shown.first(), "&1 " + PathOf("c.hxc"));
}

void FileCommandsTests::DroppedFilesOpen() {
    const QString path = SavedDocument("dropped.hxc", "A");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    QCOMPARE(frame->GetDocuments().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(frame->GetActiveDocument()->GetPathName()), path);

    // Text is not a file.
    QMimeData text;
    text.setText("no file");
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &refused);
    QVERIFY(!refused.isAccepted());
}

QTEST_MAIN(FileCommandsTests)
#include "FileCommandsTests.moc"
