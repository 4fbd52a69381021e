/*
 * Opens the lock file, creating it if needed, and takes an exclusive flock on it; the open
 * descriptor is the lock.
 */
#include "platform/HeldLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/FileLock.h"

namespace kobold::platform {

HeldLock::State HeldLock::Take(const QString& path, QString& reason)
{
    // A second Take on a holder succeeds at once without looking at `path`.
    if (fd_ >= 0) return State::Held;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = path + QStringLiteral(": ") +
                 (errno == ELOOP ? QStringLiteral("is a link, which is not followed") : SystemReason(errno));
        return State::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno and the reason would be lost.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return State::Busy;
        reason = path + QStringLiteral(": ") + SystemReason(error);
        return State::Failed;
    }
    fd_ = fd;
    return State::Held;
}

void HeldLock::Release()
{
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

}  // namespace kobold::platform
