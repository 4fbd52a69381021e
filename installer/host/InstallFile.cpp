/*
 * Writes one value of the package to a target file. WritePackageValue opens a QSaveFile, whose
 * temporary file replaces the target only on commit, and tries CopyRange first when the value has
 * an offset in the package file. If the kernel declines, WriteChunks writes the same bytes from
 * memory to the same descriptor. Execute rights are added for programs, and the data is synced
 * before the commit.
 */
#include "installer/host/InstallFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace kobold::host {

namespace {

// 8 MiB: a value of 20 MiB goes out as 8, 8 and 4 MiB when no write falls short.
constexpr std::size_t Chunk = 8 << 20;

// Copies inside the kernel; false (nothing written) when the system cannot
// do it for these files, so the caller writes the bytes itself.
bool CopyRange(const std::string& packageFile, std::size_t offset, std::size_t length, int out, QString& error)
{
    const int in = ::open(packageFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    loff_t from = static_cast<loff_t>(offset);
    std::size_t left = length;
    bool ok = true;
    while (left > 0) {
        // The input position advances through from, the output position in the descriptor itself.
        // One call may copy less than asked, hence the loop.
        const ssize_t done = ::copy_file_range(in, &from, out, nullptr, left, 0);
        if (done > 0) {
            left -= static_cast<std::size_t>(done);
            continue;
        }
        // Only a refusal on the first call leaves error empty, which tells the caller to write the
        // bytes itself. Once part of the value is in the file, the same errno is a real failure,
        // since starting again would append the value after that part.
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
    ::close(in);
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

}  // namespace

bool WritePackageValue(const TXML& package, std::string_view value, const QString& target, QString& error)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    const int out = file.handle();
    const auto offset = package.OffsetOf(value);
    // An empty value needs no bytes: both copy steps are skipped and an empty file is committed.
    bool ok = value.empty();
    if (!ok && offset) {
        // Cleared because a text in error afterwards means a copy that broke off, not one the
        // system declined.
        error.clear();
        ok = CopyRange(package.FileName(), *offset, value.size(), out, error);
        if (!ok && !error.isEmpty()) {
            file.cancelWriting();
            return false;
        }
    }
    if (!ok && !WriteChunks(value, out, error)) {
        file.cancelWriting();
        return false;
    }
    // Programs arrive as plain bytes: what starts like one may be run.
    if (value.starts_with("\x7F" "ELF") || value.starts_with("#!"))
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // Synced before the rename in commit, so that after a crash the target's name does not stand
    // for data that never reached the disk. If fsync fails, commit is not called.
    if (::fsync(out) != 0 || !file.commit()) {
        if (error.isEmpty()) error = file.errorString().isEmpty() ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace kobold::host
