#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QSaveFile;

namespace kobold::platform {

// Commits a file written through `file`: the bytes Qt still buffers are
// flushed and checked first. QSaveFile's own commit renames the new file into
// place even when that last flush failed (a full disk shows only there), which
// would replace a whole file by an empty or cut one. On failure the old file
// stays as it was and the system's reason is returned.
std::optional<QString> CommitWhole(QSaveFile& file);

// Replaces the file at `path` by `bytes`, all or nothing (a temporary file
// beside it, then a rename); the system's reason when it could not be done.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes);

}  // namespace kobold::platform
