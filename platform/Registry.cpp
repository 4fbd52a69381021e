#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/FileLock.h"
#include "platform/IniText.h"
#include "platform/PreviewRoot.h"
#include "platform/LockedFile.h"
#include "platform/SaveWhole.h"
#include "platform/Text1252.h"

namespace kobold::platform {

namespace {

// A writer holds the lock only while it reads and writes one small file.
constexpr int LockWaitMs = 5000;

QString Folder(RegistryRoot root)
{
    const QString moved = qEnvironmentVariable("KOBOLD_REGISTRY_DIR");
    if (!moved.isEmpty()) return UnderPreviewRoot(moved);
    if (root == RegistryRoot::LocalMachine) return UnderPreviewRoot(QStringLiteral("/etc/kobold/registry"));
    return UnderPreviewRoot(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kobold/registry"));
}

QString FileName(RegistryRoot root)
{
    return root == RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE.ini")
                                              : QStringLiteral("HKEY_CURRENT_USER.ini");
}

// "Software\Kobold-Software\Klunker\Daten" is the group path
// "Software/Kobold-Software/Klunker/Daten"; empty parts are dropped.
QString Group(const std::string& keyPath)
{
    const QStringList parts = FromWindows1252(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/'));
}

QString ValueKey(const std::string& keyPath, const std::string& name)
{
    const QString group = Group(keyPath);
    QString value = FromWindows1252(name);
    value.replace(QLatin1Char('/'), QLatin1Char('\\'));  // a slash would open a group of its own
    return group.isEmpty() ? value : group + QLatin1Char('/') + value;
}

bool Failed(QString* reason, const QString& file, const QString& why)
{
    if (reason) *reason = QDir::toNativeSeparators(file) + QStringLiteral(": ") + why;
    return false;
}

IniText Load(const QString& file)
{
    QFile store(file);
    if (!store.open(QIODevice::ReadOnly)) return {};
    return IniText::Parse(store.readAll());
}

// Reads the store, lets `change` work on it and writes it back whole, all
// under the lock that every writer of the store takes (QSettings' too), so
// that values another program wrote meanwhile are kept.
template <typename Change>
bool ChangeStore(RegistryRoot root, QString* reason, Change change)
{
    const QString file = QString::fromStdString(Registry::StoreFile(root));
    std::error_code made;
    std::filesystem::create_directories(QFileInfo(file).absolutePath().toStdString(), made);
    if (made) return Failed(reason, QFileInfo(file).absolutePath(), QString::fromStdString(made.message()));
    const QString lockPath = file + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (const auto failed = TakeLock(lock, lockPath, LockWaitMs)) {
        if (reason) *reason = *failed;
        return false;
    }
    QFile current(file);
    if (current.exists() && !current.open(QIODevice::ReadOnly)) return Failed(reason, file, current.errorString());
    IniText store = IniText::Parse(current.isOpen() ? current.readAll() : QByteArray());
    current.close();
    // A store damaged by hand keeps what was read of it, and the file as it
    // was, before it is written again.
    if (store.damaged()) KeepRejectedCopy(file);
    change(store);
    if (const auto failed = SaveWhole(file, store.Serialise())) return Failed(reason, file, *failed);
    return true;
}

}  // namespace

std::string Registry::StoreFile(RegistryRoot root)
{
    return QDir(Folder(root)).filePath(FileName(root)).toStdString();
}

bool Registry::CreateKey(RegistryRoot root, const std::string&)
{
    // Keys exist through their values; what can fail is the store itself.
    const QString file = QString::fromStdString(StoreFile(root));
    if (QFileInfo::exists(file)) return QFileInfo(file).isWritable();
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QFile create(file);
    return create.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool Registry::ReadString(RegistryRoot root, const std::string& keyPath, const std::string& name, std::string& value)
{
    const auto stored = Load(QString::fromStdString(StoreFile(root))).Text(ValueKey(keyPath, name));
    if (!stored) return false;
    const auto bytes = ToWindows1252(*stored);
    value = bytes ? *bytes : std::string();
    return true;
}

bool Registry::WriteString(RegistryRoot root, const std::string& keyPath, const std::string& name,
                           const std::string& value, QString* reason)
{
    const QString key = ValueKey(keyPath, name);
    if (IniText::NormalKey(key).isEmpty()) return Failed(reason, QString::fromStdString(StoreFile(root)), QStringLiteral("no value name"));
    return ChangeStore(root, reason, [&](IniText& store) { store.SetText(key, FromWindows1252(value)); });
}

bool Registry::KeyExists(RegistryRoot root, const std::string& keyPath)
{
    return Load(QString::fromStdString(StoreFile(root))).HasKeysBelow(Group(keyPath));
}

std::vector<std::string> Registry::NamesBelow(RegistryRoot root, const std::string& keyPath)
{
    const QString prefix = IniText::NormalKey(Group(keyPath)) + QLatin1Char('/');
    std::vector<std::string> names;
    for (QString key : Load(QString::fromStdString(StoreFile(root))).Keys()) {
        if (!key.startsWith(prefix)) continue;
        key = key.mid(prefix.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
        names.push_back(ToWindows1252(key).value_or(key.toStdString()));
    }
    return names;
}

bool Registry::DeleteValue(RegistryRoot root, const std::string& keyPath, const std::string& name, QString* reason)
{
    if (!QFileInfo::exists(QString::fromStdString(StoreFile(root)))) return true;
    const QString key = ValueKey(keyPath, name);
    return ChangeStore(root, reason, [&](IniText& store) { store.RemoveGroup(key); });
}

bool Registry::DeleteKey(RegistryRoot root, const std::string& keyPath, QString* reason)
{
    const QString group = Group(keyPath);
    if (group.isEmpty()) return false;  // a root is never removed
    if (!QFileInfo::exists(QString::fromStdString(StoreFile(root)))) return true;
    return ChangeStore(root, reason, [&](IniText& store) { store.RemoveGroup(group); });
}

}  // namespace kobold::platform
