#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kobold::platform {

// The player's files that copies of the game running at once share (the
// hall of fame, the statistics) are read and written under an advisory lock
// beside them ("<file>.lock"): a copy reads, changes and writes the file
// whole while the others wait, so nobody's change is written over.

// Runs `update` while this program holds the lock of `path`, after making
// the file's folder; `update` gives the reason of a failure, or nothing. A
// lock or folder that cannot be had is a failure naming the file.
std::optional<QString> UnderFileLock(const QString& path, const std::function<std::optional<QString>()>& update);
// The folder of `path`, made when missing; the system's reason when it cannot be.
std::optional<QString> MakeFolderFor(const QString& path);
// "path: reason", for messages that name the file.
QString FailureAt(const QString& path, const QString& reason);
// A copy of the damaged file beside it (".rejected", then ".rejected.2",
// ...: an older copy is never replaced); its path, empty when none was made.
QString KeepRejectedCopy(const QString& path);

}  // namespace kobold::platform
