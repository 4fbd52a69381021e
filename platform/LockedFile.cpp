#include "platform/LockedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>
#include <system_error>

#include "platform/FileLock.h"
#include "platform/SaveWhole.h"

namespace kobold::platform {

namespace {
// Another copy of the game holds the lock only while it reads and writes a few hundred bytes.
constexpr int SharedFileWaitMs = 10000;
}  // namespace

std::optional<QString> MakeFolderFor(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFileInfo(path).absolutePath().toStdString(), error);
    if (error) return QString::fromStdString(error.message());
    return std::nullopt;
}

QString FailureAt(const QString& path, const QString& reason) { return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason; }

std::optional<QString> UnderFileLock(const QString& path, const std::function<std::optional<QString>()>& update)
{
    if (auto failed = MakeFolderFor(path)) return FailureAt(path, *failed);
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (auto failed = TakeLock(lock, lockPath, SharedFileWaitMs)) return failed;
    return update();
}

// A second damage must not cost what the first copy still holds.
QString KeepRejectedCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // A name taken by anything, a link too (even one that leads nowhere), is
    // passed over: the copy is a file of our own and never written through a link.
    const auto taken = [](const QString& name) { return QFileInfo::exists(name) || QFileInfo(name).isSymLink(); };
    QString copy = path + QStringLiteral(".rejected");
    for (int n = 2; taken(copy); ++n) copy = path + QStringLiteral(".rejected.%1").arg(n);
    return SaveWhole(copy, file.readAll(), LinkAtPath::Refuse) ? QString() : copy;
}

}  // namespace kobold::platform
