#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "installer/host/system/InstallJournal.h"
#include "installer/uninstall/record/UninstallData.h"

namespace kobold::host {

// What a run does with the changes of runs that did not end, as the user
// chose: none is dropped while it holds changes nothing else accounts for.

// Undoes the unfinished run of `journal` and every one set aside before, the
// newest first; a line of what was done per change.
std::vector<QString> UndoFormerRuns(InstallJournal& journal);

// The user keeps what this run changed although it did not end: its record
// is saved beside the journal (merged with one saved there before), then the
// journal closes. The record's path, or nothing (with the reason) when it
// could not be saved: the journal is then set aside instead.
std::optional<QString> KeepAsRecord(InstallJournal& journal, const UninstallData& made, QString& reason);

}  // namespace kobold::host
