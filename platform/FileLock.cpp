#include "platform/FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

namespace kobold::platform {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

namespace {
QString Named(const QString& path, const QString& why) { return QDir::toNativeSeparators(path) + QStringLiteral(": ") + why; }
}  // namespace

std::optional<QString> TakeLock(QLockFile& lock, const QString& lockPath, int waitMs)
{
    // QLockFile would wait out its time on a folder it can never create.
    if (QFileInfo(lockPath).isDir()) return Named(lockPath, SystemReason(EISDIR));
    if (lock.tryLock(waitMs)) return std::nullopt;
    switch (lock.error()) {
    case QLockFile::LockFailedError: return Named(lockPath, QStringLiteral("locked by another program"));
    case QLockFile::PermissionError: return Named(lockPath, SystemReason(EACCES));
    default: break;
    }
    // The lock file could not be written whole: most often the disk is full.
    const QStorageInfo volume(QFileInfo(lockPath).absolutePath());
    return Named(lockPath, SystemReason(volume.isValid() && volume.bytesAvailable() == 0 ? ENOSPC : EIO));
}

}  // namespace kobold::platform
