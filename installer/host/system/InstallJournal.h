#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/HeldLock.h"
#include "platform/Registry.h"

namespace kobold::host {

// What one run of a setup changes, written down before each change, so that
// the run can be undone: after a run-time error, after Cancel, or after a
// kill (the next start of the same setup finds the journal). A change is one
// line appended with a single write; a line counts only when it arrived
// whole: it ends in a check field over its bytes and a line end, so a line a
// full disk or a kill cut short is known as such and never acted on, and the
// change it announces is made only after it was written. A file or setting
// that was there before is kept first (the file hard-linked, or copied, into
// the journal's kept folder), so an undo puts it back as it was.
//
// Lines (UTF-8, fields split by tabs, "\t", "\n" and "\\" escaped; the last
// field "#" and eight hex digits, the check of the line before's check and
// the bytes before its tab, so the checks chain from the header on):
//   run ID PID TIME        the run's name, first: a random ID heads the chain
//   file PATH KEPT         KEPT the kept copy, "-" when there was no file
//   wrote PATH DIGEST      what the run wrote there: an undo leaves a file
//                          that was changed since
//   folder PATH            made by the run
//   setting ROOT KEY NAME [VALUE]   the value before, none when there was none
// A journal whose whole lines do not fit their chain was changed after it was
// written: it is refused, nothing of it undone. Journals of the second version
// check each line alone; those of the first have no check field, and their
// lines count when they end in a line end.
//
// The journal, its lock and its kept folder are the installer's own: each is
// opened without following a link, and a link planted in their place is
// refused, never written through or emptied.
class InstallJournal {
public:
    // The journal of the setup whose package (or script) is `source`, in the
    // user's state folder ($XDG_STATE_HOME/kobold/journals).
    static QString PathFor(const QString& source);
    // The lock that a run holds from its first change to its end: a setup
    // started while another one changes the system waits for it, so two
    // setups into one folder never interleave.
    static QString ChangesLockPath();
    // True when `path` holds a journal (a link is none).
    static bool IsJournal(const QString& path);

    explicit InstallJournal(QString path);
    ~InstallJournal();
    InstallJournal(const InstallJournal&) = delete;
    InstallJournal& operator=(const InstallJournal&) = delete;

    const QString& path() const { return path_; }
    // Takes this journal for the life of the object: Busy while another
    // living run holds it (its journal is no unfinished one then), Failed
    // with the reason when its lock cannot be had.
    platform::HeldLock::State Claim(QString& reason);
    // A journal left by a run that no longer lives (claim it first).
    bool Exists() const;
    // Starts a new journal; false with the reason when it cannot be written.
    bool Begin(QString& reason);

    // Takes the lock of ChangesLockPath() until the run ends (Busy while
    // another run holds it); a run without a journal needs none.
    platform::HeldLock::State TakeChanges(QString& reason);
    bool holdsChanges() const { return fd_ < 0 || changes_.held(); }

    // Before `path` is written or replaced.
    bool File(const QString& path, QString& reason);
    // Before the run makes the folder `path` (an undo removes it when it is there and empty).
    bool Folder(const QString& path, QString& reason);
    // After `path` was written: its content's digest (platform/FileDigest).
    bool Wrote(const QString& path, const std::string& digest, QString& reason);
    // Before a value is stored.
    bool Setting(platform::RegistryRoot root, const std::string& keyPath, const std::string& name, QString& reason);

    // True once a change was written down: a run without one has nothing to undo.
    bool HasChanges() const { return changesWritten_ > 0; }

    // The run is complete: the journal and the copies it kept go.
    void Finish();
    // The user chose to keep what an unfinished run changed: its journal goes
    // aside ("JOURNAL.declined-N", its copies stay in the kept folder), so the
    // next run starts a journal of its own and the question comes again at
    // the next start; `kosp uninstall` of it still undoes it.
    bool SetAside(QString& reason);
    // The journals set aside, the newest first.
    std::vector<QString> SetAsideJournals() const;
    // Where the record of a run goes whose undo the user declined
    // ("NAME.uninstall.dat" beside the journal): `kosp uninstall` of it
    // removes what the run made.
    QString RecordBeside() const;
    // Undoes every change of the journal, the newest first, then removes it;
    // one line of what was done (or could not be) per change. A copy that
    // could not be put back stays in the kept folder and is named.
    std::vector<QString> Undo();

private:
    bool Append(const QStringList& fields, QString& reason);
    bool NameRun(QString& reason);
    std::vector<QString> Refuse();
    std::optional<QString> KeptFolder(QString& reason);
    QString Keep(const QString& path, const QString& kept);
    void RemoveKept(const std::vector<QString>& copies, const std::vector<QString>& spared);
    void Close();

    QString path_;
    int fd_ = -1;
    int kept_ = 0;
    int changesWritten_ = 0;
    QByteArray lastCheck_;  // the check the next line's follows on from
    std::vector<QString> keptByRun_;
    platform::HeldLock claim_;
    platform::HeldLock changes_;
};

}  // namespace kobold::host
