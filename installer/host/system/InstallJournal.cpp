#include "installer/host/system/InstallJournal.h"

#include "platform/PreviewRoot.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Text1252.h"

namespace kobold::host {

namespace {
constexpr char Header[] = "kobold-journal 1";

QString JournalField(QString field)
{
    return field.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QStringList Fields(const QString& line)
{
    QStringList fields{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\t')) {
            fields.append(QString());
        } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar next = line[++i];
            fields.back() += next == QLatin1Char('t') ? QLatin1Char('\t') : next == QLatin1Char('n') ? QLatin1Char('\n') : next;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

QString RootName(platform::RegistryRoot root)
{
    return root == platform::RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER");
}

QString JournalReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Puts the kept copy back in place of what the run wrote.
bool PutBack(const QString& kept, const QString& path)
{
    if (::rename(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData()) == 0) return true;
    QFile::remove(path);
    return QFile::copy(kept, path);
}

QString UndoLine(const QStringList& f)
{
    const QString& kind = f[0];
    if (kind == QLatin1String("file") && f.size() == 3) {
        const QFileInfo info(f[1]);
        if (f[2] != QLatin1String("-")) {
            return PutBack(f[2], f[1]) ? QStringLiteral("restored: %1").arg(f[1]) : QStringLiteral("could not restore: %1").arg(f[1]);
        }
        if (!info.exists() && !info.isSymLink()) return {};
        if (info.isDir() && !info.isSymLink()) return QStringLiteral("left: %1 (a folder)").arg(f[1]);
        return QFile::remove(f[1]) ? QStringLiteral("removed: %1").arg(f[1]) : QStringLiteral("could not remove: %1").arg(f[1]);
    }
    if (kind == QLatin1String("folder") && f.size() == 2) {
        if (!QFileInfo(f[1]).isDir()) return {};
        return QDir().rmdir(f[1]) ? QStringLiteral("removed folder: %1").arg(f[1])
                                  : QStringLiteral("left folder: %1 (not empty)").arg(f[1]);
    }
    if (kind == QLatin1String("setting") && (f.size() == 4 || f.size() == 5)) {
        const auto root = f[1] == QLatin1String("HKEY_LOCAL_MACHINE") ? platform::RegistryRoot::LocalMachine
                                                                       : platform::RegistryRoot::CurrentUser;
        const std::string key = platform::ToScriptText(f[2]), name = platform::ToScriptText(f[3]);
        const QString shown = f[1] + f[2] + QLatin1Char('\\') + f[3];
        const bool done = f.size() == 5 ? platform::Registry::WriteString(root, key, name, platform::ToScriptText(f[4]))
                                        : platform::Registry::DeleteValue(root, key, name);
        return (done ? QStringLiteral("restored setting: %1") : QStringLiteral("could not restore setting: %1")).arg(shown);
    }
    return {};
}
}  // namespace

QString InstallJournal::PathFor(const QString& source)
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty()) state = QDir::homePath() + QStringLiteral("/.local/state");
    const QFileInfo info(source);
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(info.absoluteFilePath()), QCryptographicHash::Sha256).toHex().left(16);
    return platform::UnderPreviewRoot(
        QDir(state).filePath(QStringLiteral("kobold/journals/%1-%2.journal").arg(info.completeBaseName(), QString::fromLatin1(id))));
}

bool InstallJournal::IsJournal(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readLine().trimmed() == Header;
}

InstallJournal::InstallJournal(QString path) : path_(std::move(path)) {}

InstallJournal::~InstallJournal()
{
    if (fd_ >= 0) ::close(fd_);
}

bool InstallJournal::Exists() const { return QFileInfo(path_).isFile(); }

bool InstallJournal::Begin(QString& reason)
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        reason = QStringLiteral("%1: cannot make the folder").arg(QFileInfo(path_).absolutePath());
        return false;
    }
    QDir(path_ + QStringLiteral(".kept")).removeRecursively();
    fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        reason = path_ + QStringLiteral(": ") + JournalReason();
        return false;
    }
    return Append({QString::fromLatin1(Header)}, reason);
}

// One write a line: O_APPEND puts it whole at the end, and a kill cannot cut it.
bool InstallJournal::Append(const QStringList& fields, QString& reason)
{
    if (fd_ < 0) return true;  // no journal for this run
    QStringList escaped;
    for (const QString& field : fields) escaped << JournalField(field);
    const QByteArray line = escaped.join(QLatin1Char('\t')).toUtf8() + '\n';
    if (::write(fd_, line.constData(), static_cast<std::size_t>(line.size())) == line.size()) return true;
    reason = path_ + QStringLiteral(": ") + (errno ? JournalReason() : QStringLiteral("the journal could not be written"));
    return false;
}

// A link to the file as it is (the install then puts a new file in its
// place), or a copy where no link can be made; empty when neither worked.
QString InstallJournal::Keep(const QString& path)
{
    const QString folder = path_ + QStringLiteral(".kept");
    QDir().mkpath(folder);
    const QString kept = QDir(folder).filePath(QString::number(++kept_));
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0) return kept;
    return QFile::copy(path, kept) ? kept : QString();
}

bool InstallJournal::File(const QString& path, QString& reason)
{
    if (fd_ < 0) return true;
    const QFileInfo info(path);
    QString kept = QStringLiteral("-");
    if ((info.exists() && !info.isDir()) || info.isSymLink()) {
        kept = Keep(path);
        if (kept.isEmpty()) {
            reason = path + QStringLiteral(": no copy of the file there could be kept");
            return false;
        }
    }
    return Append({QStringLiteral("file"), path, kept}, reason);
}

bool InstallJournal::Folder(const QString& path, QString& reason) { return Append({QStringLiteral("folder"), path}, reason); }

bool InstallJournal::Setting(platform::RegistryRoot root, const std::string& keyPath, const std::string& name, QString& reason)
{
    QStringList fields{QStringLiteral("setting"), RootName(root), platform::FromWindows1252(keyPath), platform::FromWindows1252(name)};
    std::string before;
    if (platform::Registry::ReadString(root, keyPath, name, before)) fields << platform::FromWindows1252(before);
    return Append(fields, reason);
}

void InstallJournal::Finish()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    QFile::remove(path_);
    QDir(path_ + QStringLiteral(".kept")).removeRecursively();
}

std::vector<QString> InstallJournal::Undo()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    QFile file(path_);
    std::vector<QStringList> changes;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty() && line != Header) changes.push_back(Fields(QString::fromUtf8(line)));
    }
    std::vector<QString> done;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        if (QString said = UndoLine(*change); !said.isEmpty()) done.push_back(said);
    Finish();
    return done;
}

}  // namespace kobold::host
