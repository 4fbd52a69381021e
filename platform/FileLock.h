#pragma once

#include <QString>
#include <optional>

class QLockFile;

namespace kobold::platform {

// Takes `lock`, waiting at most `waitMs` for another holder; otherwise the
// lock file and the reason, in the system's words where it has them: held by
// another program, a folder in its place, no rights, a full disk.
// The system's words for an error number.
QString SystemReason(int error);

std::optional<QString> TakeLock(QLockFile& lock, const QString& lockPath, int waitMs);

}  // namespace kobold::platform
