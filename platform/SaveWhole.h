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

// What a save does when a link lies at its path. The user's own files may be
// links made on purpose (a settings store kept elsewhere): they are written
// through. A file that only the programs make (a record, a menu entry, a kept
// copy) is never a link of the user's: one planted there is refused, so the
// save cannot overwrite whatever it points at.
enum class LinkAtPath { WriteThrough, Refuse };

// Replaces the file at `path` by `bytes`, all or nothing (a temporary file
// beside it, then a rename); the system's reason when it could not be done.
std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes, LinkAtPath link = LinkAtPath::WriteThrough);

// The reason a file the programs own may not be written at `path`: a link
// lies there. Empty when there is none.
QString LinkRefusal(const QString& path);

}  // namespace kobold::platform
