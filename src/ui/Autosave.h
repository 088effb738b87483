#pragma once

#include "file/FileFailure.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <map>

class CMainFrame;
class CPsycharDoc;
class CRecoveryStore;

// Writes every modified document of the main frame to its recovery file at an interval, so
// that a crash or a power cut loses at most that much work. A document that is no longer
// modified (saved, or undone back to its file) or closed loses its recovery file at once.
// Writing a recovery file is no edit: the document, its modified flag and its history stay
// as they are.
//
// The interval, in seconds, is the profile's "Settings/AutosaveSeconds" (120 when missing);
// the environment variable PSYCHAR_AUTOSAVE_SECONDS overrides it. 0 turns autosave off.
class CAutosave : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultSeconds = 120;

    CAutosave(CMainFrame& frame, CRecoveryStore& store);

    // The interval in force: PSYCHAR_AUTOSAVE_SECONDS when it holds a whole number of at
    // least 0, otherwise the profile's value when it holds one, otherwise defaultSeconds.
    static int IntervalSeconds();
    int GetIntervalSeconds() const { return intervalSeconds; }

    // Writes the recovery file of every modified document that changed since its last one,
    // and removes those of documents no longer modified.
    void SaveAll();
    // Writes the document's recovery file now (a restored document, at once); true when it
    // was written.
    bool Save(CPsycharDoc& document);

signals:
    // A recovery file was written.
    void Saved();

private:
    struct Entry {
        int number = 0;
        std::size_t streamHash = 0;
        bool written = false;
    };
    Entry& EntryOf(CPsycharDoc& document);
    void Forget(const CPsycharDoc* document);
    // The status bar names the recovery folder and why it could not take the work.
    void ReportFailure(const FileFailure& failure);

    CMainFrame& frame;
    CRecoveryStore& store;
    QTimer timer;
    int intervalSeconds = defaultSeconds;
    int nextNumber = 1;
    std::map<const CPsycharDoc*, Entry> entries;
};
