#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace kobold::host {

// What one run of a setup changes, written down before each change, so that
// the run can be undone: after a run-time error, after Cancel, or after a
// kill (the next start of the same setup finds the journal). A change is one
// line appended with a single write, so a kill leaves every line whole. A file
// or setting that was there before is kept first (the file hard-linked, or
// copied, into the journal's folder), so an undo puts it back as it was.
//
// Lines (UTF-8, fields split by tabs, "\t", "\n" and "\\" escaped):
//   file PATH KEPT         KEPT the kept copy, "-" when there was no file
//   folder PATH            made by the run
//   setting ROOT KEY NAME [VALUE]   the value before, none when there was none
class InstallJournal {
public:
    // The journal of the setup whose package (or script) is `source`, in the
    // user's state folder ($XDG_STATE_HOME/kobold/journals).
    static QString PathFor(const QString& source);
    // True when `path` holds a journal.
    static bool IsJournal(const QString& path);

    explicit InstallJournal(QString path);
    ~InstallJournal();
    InstallJournal(const InstallJournal&) = delete;
    InstallJournal& operator=(const InstallJournal&) = delete;

    const QString& path() const { return path_; }
    bool Exists() const;
    // Starts a new journal; false with the reason when it cannot be written.
    bool Begin(QString& reason);

    // Before `path` is written or replaced.
    bool File(const QString& path, QString& reason);
    // After the run made the folder `path`.
    bool Folder(const QString& path, QString& reason);
    // Before a value is stored.
    bool Setting(platform::RegistryRoot root, const std::string& keyPath, const std::string& name, QString& reason);

    // The run is complete: the journal and what it kept go.
    void Finish();
    // Undoes every change of the journal, the newest first, then removes it;
    // one line of what was done (or could not be) per change.
    std::vector<QString> Undo();

private:
    bool Append(const QStringList& fields, QString& reason);
    QString Keep(const QString& path);

    QString path_;
    int fd_ = -1;
    int kept_ = 0;
};

}  // namespace kobold::host
