#include "installer/host/system/InstallFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace kobold::host {

namespace {

constexpr std::size_t Chunk = 8 << 20;

// Copies inside the kernel; false (nothing written) when the system cannot
// do it for these files, so the caller writes the bytes itself.
bool CopyRange(int in, std::size_t offset, std::size_t length, int out, QString& error)
{
    if (in < 0) return false;
    loff_t from = static_cast<loff_t>(offset);
    std::size_t left = length;
    bool ok = true;
    while (left > 0) {
        const ssize_t done = ::copy_file_range(in, &from, out, nullptr, left, 0);
        if (done > 0) {
            left -= static_cast<std::size_t>(done);
            continue;
        }
        if (done < 0 && left == length && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            ok = false;  // not here: the caller writes
        } else if (done < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            ok = false;
            left = length;  // mark as failed, below
        } else {
            error = QStringLiteral("the package ended early");
        }
        break;
    }
    return ok && left == 0;
}

bool WriteChunks(std::string_view value, int out, QString& error)
{
    std::size_t written = 0;
    while (written < value.size()) {
        const std::size_t part = std::min(Chunk, value.size() - written);
        const ssize_t done = ::write(out, value.data() + written, part);
        if (done < 0) {
            if (errno == EINTR) continue;
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        // The pages just written are not needed again: give them back.
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto from = reinterpret_cast<std::uintptr_t>(value.data() + written) & ~(page - 1);
        const auto to = reinterpret_cast<std::uintptr_t>(value.data() + written + static_cast<std::size_t>(done)) & ~(page - 1);
        if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// A temporary file beside the target, so the final rename stays on one file
// system. One left by a run that was killed before its undo goes first.
int OpenTemporary(const QString& target, std::string& name, QString& error)
{
    name = QFile::encodeName(TemporaryFor(target)).toStdString();
    ::unlink(name.c_str());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);  // as a newly made file, not the temporary file's 0600
    return fd;
}

bool WriteValue(const package::TXML& package, std::string_view value, int out, QString& error)
{
    if (value.empty()) return true;
    // One extent reserved up front: no per-block allocation while copying,
    // and a full disk shows before the first byte.
    if (::fallocate(out, 0, 0, static_cast<off_t>(value.size())) != 0 && errno == ENOSPC) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (const auto offset = package.OffsetOf(value)) {
        if (CopyRange(package.FileDescriptor(), *offset, value.size(), out, error)) return true;
        if (!error.isEmpty()) return false;
        if (::lseek(out, 0, SEEK_SET) != 0 || ::ftruncate(out, 0) != 0) return false;
    }
    package.CheckWhole();  // the chunks are read from the mapping
    return WriteChunks(value, out, error);
}

}  // namespace

QString TemporaryFor(const QString& target)
{
    const QFileInfo info(target);
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(info.fileName()), QCryptographicHash::Sha1).toHex().left(16);
    return info.path() + QStringLiteral("/.kobold-install-") + QString::fromLatin1(id);
}

// Not synced to the disk before the rename: that would make an installation
// many times slower than copying, for a guarantee only a power cut needs.
bool WritePackageValue(const package::TXML& package, std::string_view value, const QString& target, QString& error)
{
    const QByteArray path = QFile::encodeName(target);
    std::string temporary;
    const int out = OpenTemporary(target, temporary, error);
    if (out < 0) return false;
    bool ok = false;
    try {
        ok = WriteValue(package, value, out, error);
    } catch (const package::PackageError& e) {
        error = QString::fromStdString(e.what());
    }
    // Programs arrive as plain bytes: what starts like one may be run.
    if (ok && (value.starts_with("\x7F" "ELF") || value.starts_with("#!"))) {
        struct stat info {};
        if (::fstat(out, &info) == 0) ::fchmod(out, info.st_mode | ((info.st_mode & 0444) >> 2));
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (ok && ::rename(temporary.c_str(), path.constData()) != 0) {
        ok = false;
        error = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace kobold::host
