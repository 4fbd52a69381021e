/*
 * Finds the place of "highscore.dat" and loads or saves the whole table there. ForThisProgram
 * settles the two candidate folders; ReadPath and WritePath then choose between them by what
 * exists and what can be written. Loading accepts a table only if all ten ranked digests fit, and
 * saving seals them first.
 */
#include "game/services/HighscoreFiles.h"

#include "game/services/OutsideLaunches.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace klunker {

namespace {
const QString FileName = QStringLiteral("highscore.dat");

QString InFolder(const QString& folder) { return QDir(folder).filePath(FileName); }

bool CanWriteBeside(const QString& folder)
{
    const QFileInfo dir(folder), file(InFolder(folder));
    // An existing file has to be writable itself; a missing one needs just a writable folder.
    return dir.isDir() && dir.isWritable() && (!file.exists() || (file.isFile() && file.isWritable()));
}
}  // namespace

HighscoreFiles HighscoreFiles::ForThisProgram()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString user = QDir(data).filePath(QStringLiteral("klunker"));
    // An installed program finds its files in share/klunker, and its bin
    // folder is shared with every other program: the hall of fame is the
    // user's own then, even where that folder could be written.
    const QString beside = QCoreApplication::applicationDirPath();
    const bool installed = QDir(ProgramFolder()) != QDir(beside);
    // For an installed program both folders are the same, so reading and writing have a single
    // place to go.
    return {installed ? user : beside, user};
}

QString HighscoreFiles::ReadPath() const
{
    const QString user = InFolder(userFolder);
    // The fallback is not tested for existence; if nothing is there either, the load reports
    // Missing.
    return QFileInfo::exists(user) ? user : InFolder(programFolder);
}

QString HighscoreFiles::WritePath() const
{
    // Writing beside the program while a user copy exists would save a table that ReadPath passes
    // over.
    if (!QFileInfo::exists(InFolder(userFolder)) && CanWriteBeside(programFolder)) return InFolder(programFolder);
    return InFolder(userFolder);
}

HighscoreLoad ReadHighscoreFile(const QString& path, HighscoreTable& table)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return HighscoreLoad::Missing;
    const QByteArray bytes = file.read(HighscoreTable::ReadSize);
    const auto read = HighscoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Fewer than 913 bytes or a single wrong digest among the ten rejects the whole file, and the
    // caller's `table` keeps its contents.
    if (!read || !read->Verify()) return HighscoreLoad::Damaged;
    table = *read;
    return HighscoreLoad::Loaded;
}

bool WriteHighscoreFile(const QString& path, HighscoreTable& table)
{
    // Has to come before Serialise, which writes the digests as they stand.
    table.Seal();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile collects the bytes in a temporary file and replaces the real one at commit, so the
    // early returns below leave the old table in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string bytes = table.Serialise();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    // A failure that shows up this late, while the file is put in place, still reaches the caller
    // as false.
    return file.commit();
}

std::string ShortDate()
{
    const QLocale locale = QLocale::system();
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Turns "dd.MM.yy" into "dd.MM.yyyy"; a format that already has four digits must skip this, or
    // its year would double to eight letters.
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    QString date = locale.toString(QDate::currentDate(), format);
    // A format with month names does not fit the ten characters of the file.
    if (date.size() > 10) date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    return date.toStdString();
}

}  // namespace klunker
