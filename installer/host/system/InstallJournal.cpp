#include "installer/host/system/InstallJournal.h"

#include "platform/PreviewRoot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "platform/FileDigest.h"
#include "platform/FileLock.h"
#include "platform/Text1252.h"

namespace kobold::host {

namespace {
constexpr char Header[] = "kobold-journal 3";
constexpr char SecondHeader[] = "kobold-journal 2";  // each line checked alone
constexpr char FirstHeader[] = "kobold-journal 1";  // lines without a check field
constexpr qint64 LargestJournal = 64 << 20;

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

// FNV-1a over the line's bytes, after the check of the line before it: a
// cut or joined line fails it, and so does a line changed, dropped, moved or
// taken from another journal, at that line and every line after it.
QByteArray Check(const QByteArray& before, const QByteArray& bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : before + bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return QByteArray::number(hash, 16).rightJustified(8, '0');
}

QByteArray CheckedLine(const QByteArray& before, const QByteArray& body) { return body + "\t#" + Check(before, body) + '\n'; }

// The line without its check field; nothing when the check does not fit.
std::optional<QByteArray> CheckedBody(const QByteArray& before, const QByteArray& line)
{
    const qsizetype tab = line.lastIndexOf("\t#");
    if (tab < 0 || line.size() - tab != 10) return std::nullopt;
    const QByteArray body = line.left(tab);
    if (line.mid(tab + 2) != Check(before, body)) return std::nullopt;
    return body;
}

QString RootName(platform::RegistryRoot root)
{
    return root == platform::RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER");
}

using platform::SystemReason;
QByteArray Name(const QString& path) { return QFile::encodeName(path); }

bool IsLink(const QString& path)
{
    struct stat st {};
    return ::lstat(Name(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsPlainFile(const QString& path)
{
    struct stat st {};
    return ::lstat(Name(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file's bytes, read without following a link; nothing when it cannot be.
std::optional<QByteArray> ReadOwnFile(const QString& path)
{
    const int fd = ::open(Name(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return file.read(LargestJournal);
}

// The whole lines of a journal, oldest first. A line counts when it ends in
// a line end and, from the second version on, its check fits; a CR before
// the line end (a journal edited elsewhere) is no part of it. In the third
// version each check follows on from the one before: a whole line whose
// check does not fit was changed after it was written, and the journal no
// longer `fits` (a line the disk cut short has no line end and is no line).
struct JournalLines {
    std::vector<QStringList> changes;
    bool fits = true;
};

JournalLines WholeLines(const QByteArray& bytes)
{
    JournalLines read;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // after the last line end: nothing, or a line cut short
    int version = 0;
    QByteArray before;  // the check the next line's follows on from
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (i == 0) {
            version = line == Header ? 3 : line == SecondHeader ? 2 : line == FirstHeader ? 1 : 0;
            if (version == 0) return {};  // no journal of ours
            before = version == 3 ? line : QByteArray();
            continue;
        }
        if (line.isEmpty()) continue;
        const std::optional<QByteArray> body = version == 1 ? std::optional<QByteArray>(line) : CheckedBody(before, line);
        if (!body && version == 3) {
            read.fits = false;
            return read;
        }
        if (version == 3) before = line.right(8);
        if (body) read.changes.push_back(Fields(QString::fromUtf8(*body)));
    }
    return read;
}

// A journal set aside ("NAME.journal.declined-N") keeps its copies where
// they were made, in the kept folder of the name it had.
QString KeptFolderOf(const QString& journal)
{
    const qsizetype aside = journal.lastIndexOf(QLatin1String(".declined-"));
    bool number = false;
    if (aside > 0) journal.mid(aside + 10).toUInt(&number);
    return (number ? journal.left(aside) : journal) + QStringLiteral(".kept");
}

// The user's state folder, where journals live ($XDG_STATE_HOME).
QString StateFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return state.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : state;
}

// What undoing one line did, and the kept copy it could not put back.
struct Undone {
    QString said;
    QString spared;
};

// A plain file of the journal's kept folder, named as the journal names its
// copies (the folder found by either of its names: the journal may be named
// through a link of the user's on the way to it).
bool IsOwnCopy(const QString& kept, const QString& folder)
{
    const QFileInfo copy(kept);
    bool number = false;
    copy.fileName().toUInt(&number);
    if (!number || !copy.isAbsolute() || !IsPlainFile(kept) || IsLink(folder)) return false;
    const QString within = copy.absolutePath();
    return within == folder || QFileInfo(within).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}

// Copies `kept` to a new file beside `path`, then renames it into place: the
// file at `path` is replaced whole or not at all.
bool CopyInto(const QString& kept, const QString& path)
{
    const QString temporary = path + QStringLiteral(".kobold-restore");
    QFile::remove(temporary);
    if (!QFile::copy(kept, temporary)) return false;
    if (::rename(Name(temporary).constData(), Name(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(kept);
    return true;
}

// Puts the kept copy back in place of what the run wrote. The target is not
// touched before the copy is known to be there: a copy that is missing (a
// line of a run that ended before it kept the file, a journal cut or edited
// by hand) leaves the file as it is.
Undone PutBack(const QString& kept, const QString& path, const QString& folder)
{
    if (!IsOwnCopy(kept, folder))
        return {QStringLiteral("left as it is: %1 (no kept copy of the file there before: %2)").arg(path, kept.isEmpty() ? QStringLiteral("none named") : kept), {}};
    if (::rename(Name(kept).constData(), Name(path).constData()) == 0 || CopyInto(kept, path))
        return {QStringLiteral("restored: %1").arg(path), {}};
    return {QStringLiteral("could not restore: %1 (the file there before is kept as %2)").arg(path, kept), kept};
}

// The digests of what the run wrote, by path: the last one a path got.
using Written = std::map<QString, QString>;

// A file the run wrote and someone changed since: it is theirs now.
bool ChangedSince(const QString& path, const Written& written)
{
    const auto digest = written.find(path);
    if (digest == written.end() || !IsPlainFile(path)) return false;
    const auto now = platform::FileDigest(path);
    return !now || QString::fromStdString(*now) != digest->second;
}

Undone UndoFile(const QStringList& f, const QString& folder, const Written& written)
{
    if (f[2] != QLatin1String("-")) {
        if (ChangedSince(f[1], written) && IsOwnCopy(f[2], folder))
            return {QStringLiteral("left as it is: %1 (changed since the run wrote it; the file there before is kept as %2)").arg(f[1], f[2]), f[2]};
        return PutBack(f[2], f[1], folder);
    }
    const QFileInfo info(f[1]);
    if (!info.exists() && !info.isSymLink()) return {};
    if (info.isDir() && !info.isSymLink()) return {QStringLiteral("left: %1 (a folder)").arg(f[1]), {}};
    if (ChangedSince(f[1], written)) return {QStringLiteral("kept: %1 (changed since the run wrote it)").arg(f[1]), {}};
    return {QFile::remove(f[1]) ? QStringLiteral("removed: %1").arg(f[1]) : QStringLiteral("could not remove: %1").arg(f[1]), {}};
}

Undone UndoSetting(const QStringList& f)
{
    const auto root = f[1] == QLatin1String("HKEY_LOCAL_MACHINE") ? platform::RegistryRoot::LocalMachine : platform::RegistryRoot::CurrentUser;
    const std::string key = platform::ToScriptText(f[2]), name = platform::ToScriptText(f[3]);
    const QString shown = f[1] + f[2] + QLatin1Char('\\') + f[3];
    const bool done = f.size() == 5 ? platform::Registry::WriteString(root, key, name, platform::ToScriptText(f[4]))
                                    : platform::Registry::DeleteValue(root, key, name);
    return {(done ? QStringLiteral("restored setting: %1") : QStringLiteral("could not restore setting: %1")).arg(shown), {}};
}

Undone UndoLine(const QStringList& f, const QString& folder, const Written& written)
{
    const QString& kind = f[0];
    if (kind == QLatin1String("file") && f.size() == 3) return UndoFile(f, folder, written);
    if (kind == QLatin1String("folder") && f.size() == 2) {
        if (!QFileInfo(f[1]).isDir() || IsLink(f[1])) return {};
        return {QDir().rmdir(f[1]) ? QStringLiteral("removed folder: %1").arg(f[1]) : QStringLiteral("left folder: %1 (not empty)").arg(f[1]), {}};
    }
    if (kind == QLatin1String("setting") && (f.size() == 4 || f.size() == 5)) return UndoSetting(f);
    return {};
}

// The highest number among the copies in `folder`: copies an earlier undo
// could not put back stay there, and a new run numbers its own above them.
int HighestCopy(const QString& folder)
{
    int highest = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden)) highest = std::max(highest, name.toInt());
    return highest;
}
}  // namespace

QString InstallJournal::PathFor(const QString& source)
{
    const QString state = StateFolder();
    const QFileInfo info(source);
    const QByteArray id = QCryptographicHash::hash(QFile::encodeName(info.absoluteFilePath()), QCryptographicHash::Sha256).toHex().left(16);
    return platform::UnderPreviewRoot(
        QDir(state).filePath(QStringLiteral("kobold/journals/%1-%2.journal").arg(info.completeBaseName(), QString::fromLatin1(id))));
}

QString InstallJournal::ChangesLockPath()
{
    const QString state = StateFolder();
    return platform::UnderPreviewRoot(QDir(state).filePath(QStringLiteral("kobold/journals/installing.lock")));
}

bool InstallJournal::IsJournal(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadOwnFile(path);
    if (!bytes) return false;
    const QByteArray first = bytes->left(bytes->indexOf('\n')).trimmed();
    return first == Header || first == SecondHeader || first == FirstHeader;
}

InstallJournal::InstallJournal(QString path) : path_(QFileInfo(path).absoluteFilePath()) {}

InstallJournal::~InstallJournal() { Close(); }

platform::HeldLock::State InstallJournal::Claim(QString& reason)
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        reason = QStringLiteral("%1: cannot make the folder").arg(QFileInfo(path_).absolutePath());
        return platform::HeldLock::State::Failed;
    }
    return claim_.Take(path_ + QStringLiteral(".lock"), reason);
}

bool InstallJournal::Exists() const { return IsPlainFile(path_); }

bool InstallJournal::Begin(QString& reason)
{
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        reason = QStringLiteral("%1: cannot make the folder").arg(QFileInfo(path_).absolutePath());
        return false;
    }
    const QString kept = KeptFolderOf(path_);
    if (IsLink(path_) || IsLink(kept)) {
        reason = (IsLink(path_) ? path_ : kept) + QStringLiteral(": a link lies where the journal belongs; it is not followed");
        return false;
    }
    // A new file of our own: an earlier journal's name is taken away, not
    // its file truncated (another name of the same file would be cut too).
    ::unlink(Name(path_).constData());
    fd_ = ::open(Name(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        reason = path_ + QStringLiteral(": ") + SystemReason(errno);
        return false;
    }
    kept_ = QFileInfo(kept).isDir() ? HighestCopy(kept) : 0;
    keptByRun_.clear();
    changesWritten_ = 0;
    const QByteArray header = QByteArray(Header) + '\n';
    lastCheck_ = Header;
    if (::write(fd_, header.constData(), static_cast<std::size_t>(header.size())) == header.size() && NameRun(reason)) return true;
    if (reason.isEmpty()) reason = path_ + QStringLiteral(": ") + SystemReason(errno);
    Close();
    return false;
}

// The run's own name heads the chain of checks: no line of another run's
// journal fits into this one.
bool InstallJournal::NameRun(QString& reason)
{
    const QString id = QString::number(QRandomGenerator::system()->generate64(), 16);
    const bool named = Append({QStringLiteral("run"), id, QString::number(::getpid()),
                               QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                              reason);
    changesWritten_ = 0;  // a name changes nothing
    return named;
}

// One write a line: O_APPEND puts it whole at the end. A write the disk cut
// short is taken back, and its check field marks it should that fail too.
bool InstallJournal::Append(const QStringList& fields, QString& reason)
{
    if (fd_ < 0) return true;  // no journal for this run
    QStringList escaped;
    for (const QString& field : fields) escaped << JournalField(field);
    const QByteArray line = CheckedLine(lastCheck_, escaped.join(QLatin1Char('\t')).toUtf8());
    const off_t before = ::lseek(fd_, 0, SEEK_END);
    errno = 0;
    const ssize_t written = ::write(fd_, line.constData(), static_cast<std::size_t>(line.size()));
    if (written == line.size()) {
        ++changesWritten_;
        lastCheck_ = line.right(9).left(8);
        return true;
    }
    const int error = errno;
    // Should taking it back fail too, its check field still marks the line as cut.
    if (written > 0 && before >= 0) {
        [[maybe_unused]] const int cut = ::ftruncate(fd_, before);
    }
    reason = path_ + QStringLiteral(": ") + (error ? SystemReason(error) : QStringLiteral("the journal could not be written whole"));
    return false;
}

// The journal's folder of kept copies, made when missing; a link there is refused.
std::optional<QString> InstallJournal::KeptFolder(QString& reason)
{
    const QString folder = KeptFolderOf(path_);
    if (::mkdir(Name(folder).constData(), 0700) == 0) return folder;
    struct stat st {};
    if (errno == EEXIST && ::lstat(Name(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)) return folder;
    reason = folder + QStringLiteral(": ") +
             (S_ISLNK(st.st_mode) ? QStringLiteral("a link lies where the journal keeps its copies; it is not followed") : SystemReason(errno));
    return std::nullopt;
}

// A link to the file as it is (the install then puts a new file in its
// place), or a copy where no link can be made; the reason when neither worked.
QString InstallJournal::Keep(const QString& path, const QString& kept)
{
    if (::link(Name(path).constData(), Name(kept).constData()) == 0) return {};
    const int error = errno;
    if (QFile::copy(path, kept)) return {};
    return path + QStringLiteral(": no copy of the file there could be kept (") + SystemReason(error) + QLatin1Char(')');
}

// The line names the copy before the copy is made: a run that ends between
// the two leaves a line whose copy is missing, and the undo then leaves the
// file, which was not touched yet, as it is.
bool InstallJournal::File(const QString& path, QString& reason)
{
    if (fd_ < 0) return true;
    const QFileInfo info(path);
    if (!(info.exists() && !info.isDir()) && !info.isSymLink()) return Append({QStringLiteral("file"), path, QStringLiteral("-")}, reason);
    const std::optional<QString> folder = KeptFolder(reason);
    if (!folder) return false;
    const QString kept = QDir(*folder).filePath(QString::number(++kept_));
    if (!Append({QStringLiteral("file"), path, kept}, reason)) return false;
    keptByRun_.push_back(kept);
    reason = Keep(path, kept);
    return reason.isEmpty();
}

bool InstallJournal::Folder(const QString& path, QString& reason) { return Append({QStringLiteral("folder"), path}, reason); }

bool InstallJournal::Wrote(const QString& path, const std::string& digest, QString& reason)
{
    return Append({QStringLiteral("wrote"), path, QString::fromStdString(digest)}, reason);
}

bool InstallJournal::Setting(platform::RegistryRoot root, const std::string& keyPath, const std::string& name, QString& reason)
{
    QStringList fields{QStringLiteral("setting"), RootName(root), platform::FromWindows1252(keyPath), platform::FromWindows1252(name)};
    std::string before;
    if (platform::Registry::ReadString(root, keyPath, name, before)) fields << platform::FromWindows1252(before);
    return Append(fields, reason);
}

// Removes the copies named (never through a link: each is a plain file of
// the kept folder), but those that are `spared`, then the folder when empty.
void InstallJournal::RemoveKept(const std::vector<QString>& copies, const std::vector<QString>& spared)
{
    const QString folder = KeptFolderOf(path_);
    if (IsLink(folder)) return;
    for (const QString& copy : copies)
        if (std::find(spared.begin(), spared.end(), copy) == spared.end() && IsOwnCopy(copy, folder)) QFile::remove(copy);
    ::rmdir(Name(folder).constData());
}

platform::HeldLock::State InstallJournal::TakeChanges(QString& reason)
{
    if (fd_ < 0) return platform::HeldLock::State::Held;  // a run without a journal waits for nobody
    return changes_.Take(ChangesLockPath(), reason);
}

void InstallJournal::Close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    changes_.Release();
}

void InstallJournal::Finish()
{
    Close();
    if (IsPlainFile(path_)) QFile::remove(path_);
    RemoveKept(keptByRun_, {});
    keptByRun_.clear();
}

std::vector<QString> InstallJournal::Undo()
{
    Close();
    const QString folder = KeptFolderOf(path_);
    const JournalLines read = WholeLines(ReadOwnFile(path_).value_or(QByteArray()));
    if (!read.fits) return Refuse();
    const std::vector<QStringList>& changes = read.changes;
    Written written;
    for (const QStringList& change : changes)
        if (change[0] == QLatin1String("wrote") && change.size() == 3) written[change[1]] = change[2];
    std::vector<QString> done, copies, spared;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        Undone undone = UndoLine(*change, folder, written);
        if (!undone.said.isEmpty()) done.push_back(undone.said);
        if (!undone.spared.isEmpty()) spared.push_back(undone.spared);
        if ((*change)[0] == QLatin1String("file") && change->size() == 3) copies.push_back((*change)[2]);
    }
    if (IsPlainFile(path_)) QFile::remove(path_);
    RemoveKept(copies, spared);
    keptByRun_.clear();
    return done;
}

// A journal changed after it was written is no record of what the run did:
// nothing of it is undone, and it stays (with the copies it names) under a
// name of its own, for whoever wants to look.
std::vector<QString> InstallJournal::Refuse()
{
    const QString aside = path_ + QStringLiteral(".refused");
    ::unlink(Name(aside).constData());
    const bool moved = ::rename(Name(path_).constData(), Name(aside).constData()) == 0;
    return {QStringLiteral("refused: %1 (its lines do not fit their checks: it was changed after the run wrote it; nothing was undone%2)")
                .arg(path_, moved ? QStringLiteral(", it is kept as ") + aside : QString())};
}

QString InstallJournal::RecordBeside() const
{
    QString record = path_;
    if (record.endsWith(QLatin1String(".journal"))) record.chop(8);
    return record + QStringLiteral(".uninstall.dat");
}

std::vector<QString> InstallJournal::SetAsideJournals() const
{
    const QFileInfo journal(path_);
    std::vector<std::pair<int, QString>> found;
    for (const QString& name : QDir(journal.absolutePath()).entryList({journal.fileName() + QStringLiteral(".declined-*")}, QDir::Files)) {
        bool number = false;
        const int n = name.mid(journal.fileName().size() + 10).toInt(&number);
        if (number && IsPlainFile(journal.absoluteDir().filePath(name))) found.emplace_back(n, journal.absoluteDir().filePath(name));
    }
    std::sort(found.rbegin(), found.rend());
    std::vector<QString> paths;
    for (const auto& [n, path] : found) paths.push_back(path);
    return paths;
}

bool InstallJournal::SetAside(QString& reason)
{
    const std::vector<QString> earlier = SetAsideJournals();
    int next = 1;
    for (const QString& path : earlier) next = std::max(next, path.mid(path.lastIndexOf(QLatin1Char('-')) + 1).toInt() + 1);
    const QString aside = path_ + QStringLiteral(".declined-%1").arg(next);
    if (::rename(Name(path_).constData(), Name(aside).constData()) == 0) return true;
    reason = path_ + QStringLiteral(": ") + SystemReason(errno);
    return false;
}

}  // namespace kobold::host
