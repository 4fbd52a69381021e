#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/Text1252.h"

namespace kobold::platform {

namespace {

QString Folder(RegistryRoot root)
{
    const QString moved = qEnvironmentVariable("KOBOLD_REGISTRY_DIR");
    if (!moved.isEmpty()) return moved;
    if (root == RegistryRoot::LocalMachine) return QStringLiteral("/etc/kobold/registry");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/kobold/registry");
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
    const QSettings store(QString::fromStdString(StoreFile(root)), QSettings::IniFormat);
    const QVariant stored = store.value(ValueKey(keyPath, name));
    if (!stored.isValid()) return false;
    const auto bytes = ToWindows1252(stored.toString());
    value = bytes ? *bytes : std::string();
    return true;
}

bool Registry::WriteString(RegistryRoot root, const std::string& keyPath, const std::string& name,
                           const std::string& value)
{
    if (!CreateKey(root, keyPath)) return false;
    QSettings store(QString::fromStdString(StoreFile(root)), QSettings::IniFormat);
    store.setValue(ValueKey(keyPath, name), FromWindows1252(value));
    store.sync();
    return store.status() == QSettings::NoError;
}

bool Registry::KeyExists(RegistryRoot root, const std::string& keyPath)
{
    QSettings store(QString::fromStdString(StoreFile(root)), QSettings::IniFormat);
    const QString group = Group(keyPath);
    if (group.isEmpty()) return !store.allKeys().isEmpty();
    store.beginGroup(group);
    return !store.allKeys().isEmpty();
}

bool Registry::DeleteKey(RegistryRoot root, const std::string& keyPath)
{
    const QString group = Group(keyPath);
    if (group.isEmpty()) return false;  // a root is never removed
    const QString file = QString::fromStdString(StoreFile(root));
    if (!QFileInfo::exists(file)) return true;
    QSettings store(file, QSettings::IniFormat);
    store.remove(group);
    store.sync();
    return store.status() == QSettings::NoError;
}

}  // namespace kobold::platform
