/*
 * Picks the folder where a highscore file lives and moves a HighscoreTable between memory and that
 * file. ReadPath and WritePath prefer the player's own copy once it exists, then consider the
 * program's folder. Loading checks the digests and keeps the records that fit. Saving runs under a
 * file lock: merging rereads the file inside it, so entries saved meanwhile by another running
 * copy survive, while replacing skips that step. Both savers end in WriteHighscoreFile, which
 * seals the table first.
 */
#include "game/halloffame/HighscoreFiles.h"

#include "game/settings/LanguageStart.h"
#include "game/settings/LanguageTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "platform/LockedFile.h"
#include "platform/SaveWhole.h"

namespace klunker {

namespace {
// Whether the file can be kept in `folder`.
bool CanWriteBeside(const QString& folder, const QString& file)
{
    if (folder.isEmpty()) return false;
    const QFileInfo dir(folder), info(QDir(folder).filePath(file));
    // A missing file needs just a writable folder; an existing one must itself be a writable
    // regular file, so a folder of that name rules the place out.
    return dir.isDir() && dir.isWritable() && (!info.exists() || (info.isFile() && info.isWritable()));
}

std::optional<QString> Write(const QString& path, HighscoreTable& table)
{
    QString reason;
    if (WriteHighscoreFile(path, table, &reason)) return std::nullopt;
    return kobold::platform::FailureAt(path, reason);
}
}  // namespace

HighscoreFiles HighscoreFiles::For(const QString& programFolder, const QString& dataHome, const QString& edition)
{
    const bool buildTree = QFileInfo(QDir(programFolder).filePath(QString::fromLatin1(BuildTreeMarker))).isFile();
    // An empty program folder switches that place off: ReadPath and CanWriteBeside both test for
    // it.
    return {buildTree ? programFolder : QString(), QDir(dataHome).filePath(edition)};
}

HighscoreFiles HighscoreFiles::ForThisProgram(const QString& edition)
{
    return For(QCoreApplication::applicationDirPath(),
               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), edition);
}

QString HighscoreFiles::InFolder(const QString& folder) const { return QDir(folder).filePath(fileName); }

HighscoreFiles HighscoreFiles::WithFile(const QString& name) const
{
    HighscoreFiles other = *this;
    other.fileName = name;
    return other;
}

QString HighscoreFiles::ReadPath() const
{
    const QString user = InFolder(userFolder);
    // The user's path is also the answer when there is no program folder, even if nothing exists
    // there yet; the load then reports Missing.
    return QFileInfo::exists(user) || programFolder.isEmpty() ? user : InFolder(programFolder);
}

QString HighscoreFiles::WritePath() const
{
    // Once the player's copy exists, ReadPath looks there first, so a table written beside the
    // program would not be read back.
    if (!QFileInfo::exists(InFolder(userFolder)) && CanWriteBeside(programFolder, fileName)) return InFolder(programFolder);
    return InFolder(userFolder);
}

HighscoreLoad ReadHighscoreFile(const QString& path, HighscoreTable& table, int* dropped, QString* keptAt, bool keepCopy)
{
    QFile file(path);
    // On Missing, and on Loaded below, `dropped` and `keptAt` are not set; callers must initialise
    // them.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() == 0) return HighscoreLoad::Missing;
    QByteArray bytes = file.read(HighscoreTable::ReadSize);
    file.close();
    // A file cut short keeps its whole records: the missing bytes fail the digests of the records they belong to.
    if (bytes.size() < HighscoreTable::ReadSize) bytes.append(HighscoreTable::ReadSize - bytes.size(), '\0');
    auto read = HighscoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (read && read->Verify()) {
        table = *read;
        return HighscoreLoad::Loaded;
    }
    // The copy is made from the file on disk, so it has to happen before a later save replaces
    // those bytes.
    const QString copy = keepCopy ? kobold::platform::KeepRejectedCopy(path) : QString();
    if (keptAt) *keptAt = copy;
    // A file of 500 bytes holds six whole records (498 bytes); if those fit, records 7 to 10 fail,
    // 4 are dropped and the result is PartlyDamaged.
    const int gone = read ? read->KeepVerified(ShortDate()) : HighscoreTable::Ranked;
    if (dropped) *dropped = gone;
    // With nothing left to keep, the caller's `table` stays untouched.
    if (gone == HighscoreTable::Ranked) return HighscoreLoad::Damaged;
    table = *read;
    return HighscoreLoad::PartlyDamaged;
}

bool WriteHighscoreFile(const QString& path, HighscoreTable& table, QString* reason)
{
    // Insert leaves a new entry's digest empty, so without this the next load would drop it. The
    // caller's table is changed too.
    table.Seal();
    const auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (auto failed = kobold::platform::MakeFolderFor(path)) return fail(*failed);
    if (auto failed = kobold::platform::SaveWhole(path, QByteArray::fromStdString(table.Serialise()))) return fail(*failed);
    return true;
}

std::optional<QString> MergeIntoHighscoreFile(const QString& path, HighscoreTable& table,
                                              const std::vector<HighscoreEntry>& added)
{
    return kobold::platform::UnderFileLock(path, [&]() -> std::optional<QString> {
        HighscoreTable now;
        const HighscoreLoad found = ReadHighscoreFile(path, now, nullptr, nullptr, false);  // its copy was kept at load
        if (found == HighscoreLoad::Loaded || found == HighscoreLoad::PartlyDamaged) {
            // An entry that no longer ranks ends up in record 11 and does not disturb the ten.
            for (const HighscoreEntry& entry : added) now.Insert(entry.Name, entry.Points, entry.Level, entry.Date);
            // The caller now also has the entries of other copies, even if the write below fails.
            table = now;
        }
        return Write(path, table);
    });
}

std::optional<QString> ReplaceHighscoreFile(const QString& path, HighscoreTable& table)
{
    return kobold::platform::UnderFileLock(path, [&] { return Write(path, table); });
}

std::string ShortDate()
{
    const QLocale locale = PlayersLocale();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "M/d/yy" becomes "M/d/yyyy". The test keeps a format that already has four digits from being
    // doubled to eight.
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString date = locale.toString(QDate::currentDate(), format);
    // A format with month names does not fit the ten characters of the file.
    if (date.size() > 10) date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return date.toStdString();
}

}  // namespace klunker
