/*
 * Finds, reads and writes the high score file, and formats the date for its entries. A
 * HighscoreFiles value chooses between a program folder and a user folder. Reading accepts a
 * verified table whole, or saves what it can of a damaged one after copying the file aside.
 * Merging and replacing both run under a lock file beside the data. Functions that return an
 * optional string give the reason of a failure, and nothing on success.
 */
#include "game/basics/HighscoreFiles.h"

#include "game/basics/LanguageTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "platform/FileLock.h"
#include "platform/SaveWhole.h"

namespace klunker {

namespace {
const QString FileName = QStringLiteral("highscore.dat");
// Another copy of the game holds the lock only while it reads and writes 996 bytes.
constexpr int LockWaitMs = 10000;

QString InFolder(const QString& folder) { return QDir(folder).filePath(FileName); }

QString Named(const QString& path, const QString& why) { return QDir::toNativeSeparators(path) + QStringLiteral(": ") + why; }

bool CanWriteBeside(const QString& folder)
{
    // Without this test an empty folder name would be taken as the current directory.
    if (folder.isEmpty()) return false;
    const QFileInfo dir(folder), file(InFolder(folder));
    // A file not there yet is fine, since the folder is writable; a directory bearing the file's
    // name is not.
    return dir.isDir() && dir.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}

// The folder of `path`, made when missing; the system's reason when it cannot be.
std::optional<QString> MakeFolderOf(const QString& path)
{
    std::error_code error;
    std::filesystem::create_directories(QFileInfo(path).absolutePath().toStdString(), error);
    if (error) return QString::fromStdString(error.message());
    return std::nullopt;
}

// A copy of its own beside the file, never in place of an older one: a
// second damage must not cost the entries the first copy still holds.
QString KeepRejected(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString copy = path + QStringLiteral(".rejected");
    // The first copy ends in .rejected, the next ones in .rejected.2, .rejected.3 and so on.
    for (int n = 2; QFileInfo::exists(copy); ++n) copy = path + QStringLiteral(".rejected.%1").arg(n);
    // SaveWhole returns a reason when it fails, so a set result means there is no copy and gives
    // an empty path.
    return kobold::platform::SaveWhole(copy, file.readAll()) ? QString() : copy;
}

// Runs `save` while this program holds the file's lock.
template <typename Save>
std::optional<QString> UnderLock(const QString& path, Save save)
{
    // The folder must exist before the lock, because the lock file is created in it.
    if (auto failed = MakeFolderOf(path)) return Named(path, *failed);
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (auto failed = kobold::platform::TakeLock(lock, lockPath, LockWaitMs)) return failed;
    // The lock is released when it goes out of scope, after `save` has finished.
    return save();
}

std::optional<QString> Write(const QString& path, HighscoreTable& table)
{
    QString reason;
    if (WriteHighscoreFile(path, table, &reason)) return std::nullopt;
    return Named(path, reason);
}
}  // namespace

HighscoreFiles HighscoreFiles::For(const QString& programFolder, const QString& dataHome, const QString& edition)
{
    // Only a program folder holding the marker file is used at all; otherwise it stays empty, and
    // both paths below lead to the user folder.
    const bool buildTree = QFileInfo(QDir(programFolder).filePath(QString::fromLatin1(BuildTreeMarker))).isFile();
    return {buildTree ? programFolder : QString(), QDir(dataHome).filePath(edition)};
}

HighscoreFiles HighscoreFiles::ForThisProgram(const QString& edition)
{
    return For(QCoreApplication::applicationDirPath(),
               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), edition);
}

QString HighscoreFiles::ReadPath() const
{
    const QString user = InFolder(userFolder);
    // The condition groups as (user file exists or no program folder). A file in the user folder
    // thus wins over one beside the program.
    return QFileInfo::exists(user) || programFolder.isEmpty() ? user : InFolder(programFolder);
}

QString HighscoreFiles::WritePath() const
{
    // Once the user folder has a file, writing stays there, in step with ReadPath. If there is
    // none and the program folder is read-only, scores are read from the program folder but
    // written to the user folder.
    if (!QFileInfo::exists(InFolder(userFolder)) && CanWriteBeside(programFolder)) return InFolder(programFolder);
    return InFolder(userFolder);
}

// `table` changes only when the result is Loaded or PartlyDamaged. `dropped` and `keptAt` are set
// only for a damaged file and may be null.
HighscoreLoad ReadHighscoreFile(const QString& path, HighscoreTable& table, int* dropped, QString* keptAt, bool keepCopy)
{
    QFile file(path);
    // An empty file counts as missing, not as damaged, so no copy of it is kept.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() == 0) return HighscoreLoad::Missing;
    const QByteArray bytes = file.read(HighscoreTable::ReadSize);
    file.close();
    auto read = HighscoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (read && read->Verify()) {
        table = *read;
        return HighscoreLoad::Loaded;
    }
    // The copy is taken before the caller can write the repaired table over the damaged file.
    const QString copy = keepCopy ? KeepRejected(path) : QString();
    if (keptAt) *keptAt = copy;
    // A file that cannot be parsed counts as having lost all its ranked entries.
    const int gone = read ? read->KeepVerified(ShortDate()) : HighscoreTable::Ranked;
    if (dropped) *dropped = gone;
    if (gone == HighscoreTable::Ranked) return HighscoreLoad::Damaged;
    // `read` holds a table here: without one, `gone` would equal Ranked and the function would
    // have returned above.
    table = *read;
    return HighscoreLoad::PartlyDamaged;
}

bool WriteHighscoreFile(const QString& path, HighscoreTable& table, QString* reason)
{
    // Sealing changes the caller's table, and it stays sealed even when the write fails.
    table.Seal();
    const auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (auto failed = MakeFolderOf(path)) return fail(*failed);
    if (auto failed = kobold::platform::SaveWhole(path, QByteArray::fromStdString(table.Serialise()))) return fail(*failed);
    return true;
}

std::optional<QString> MergeIntoHighscoreFile(const QString& path, HighscoreTable& table,
                                              const std::vector<HighscoreEntry>& added)
{
    // The file is read again inside the lock, so entries another running copy saved in the
    // meantime are kept and `added` is inserted among them. When the file is missing or wholly
    // damaged, the caller's table is written as it stands and `added` is not used.
    return UnderLock(path, [&]() -> std::optional<QString> {
        HighscoreTable now;
        const HighscoreLoad found = ReadHighscoreFile(path, now, nullptr, nullptr, false);  // its copy was kept at load
        if (found == HighscoreLoad::Loaded || found == HighscoreLoad::PartlyDamaged) {
            for (const HighscoreEntry& entry : added) now.Insert(entry.Name, entry.Points, entry.Level, entry.Date);
            // The caller gets the merged table even if the write below fails.
            table = now;
        }
        return Write(path, table);
    });
}

std::optional<QString> ReplaceHighscoreFile(const QString& path, HighscoreTable& table)
{
    // Nothing is read first: whatever the file held is replaced by `table`.
    return UnderLock(path, [&] { return Write(path, table); });
}

std::string ShortDate()
{
    // The system's form when it speaks the game's language, else the language's usual one.
    const QLocale system = QLocale::system();
    const QLocale::Language language = CurrentLanguage() == LanguageEnglish ? QLocale::English : QLocale::German;
    const QLocale locale = system.language() == language ? system
                           : language == QLocale::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                          : QLocale(QLocale::German, QLocale::Germany);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Turns dd.MM.yy into dd.MM.yyyy. A format that already has four digits must be left out, as
    // each "yy" in it would be doubled.
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString date = locale.toString(QDate::currentDate(), format);
    // A format with month names does not fit the ten characters of the file.
    if (date.size() > 10) date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return date.toStdString();
}

}  // namespace klunker
