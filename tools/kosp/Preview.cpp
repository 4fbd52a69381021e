#include "tools/kosp/Preview.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

#include "platform/IniText.h"
#include "platform/PreviewRoot.h"

namespace kobold::kosp {

namespace {

using platform::OutsidePreviewRoot;

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrintLink(std::ostream& out, const QString& path)
{
    // The line that names what the entry starts (Exec) or opens (URL).
    QString target;
    for (const QByteArray& line : Read(path).split('\n'))
        if (line.startsWith("Exec=") || line.startsWith("URL=")) target = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    out << "link     " << OutsidePreviewRoot(path).toStdString() << " -> " << target.toStdString() << "\n";
}

void PrintSettings(std::ostream& out, const QString& path)
{
    const QString root = QFileInfo(path).completeBaseName();
    const platform::IniText store = platform::IniText::Parse(Read(path));
    for (const QString& key : store.Keys()) {
        QString name = key;
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
        out << "setting  " << root.toStdString() << "\\" << name.toStdString() << " = "
            << store.Text(key).value_or(QString()).toStdString() << "\n";
    }
}

// A record starts with its own header line; its sections follow.
bool PrintRecord(std::ostream& out, const QString& path)
{
    const QByteArray bytes = Read(path);
    if (!bytes.startsWith("// Informationen zur Deinstallation")) return false;
    QStringList sections;
    for (const QByteArray& line : bytes.split('\n'))
        if (line.trimmed().startsWith('[')) sections << QString::fromLatin1(line.trimmed());
    out << "record   " << OutsidePreviewRoot(path).toStdString() << "  " << bytes.size() << " bytes  "
        << sections.join(QLatin1Char(' ')).toStdString() << "\n";
    return true;
}

void PrintEntry(std::ostream& out, const QFileInfo& info)
{
    const QString path = info.filePath();
    if (info.isDir()) {
        out << "folder   " << OutsidePreviewRoot(path).toStdString() << "/\n";
    } else if (path.endsWith(QStringLiteral(".desktop")) && info.isExecutable()) {
        PrintLink(out, path);  // createLink's entries may be started; a .desktop file installFile wrote is a file
    } else if (info.fileName().startsWith(QStringLiteral("HKEY_")) && info.suffix() == QStringLiteral("ini")) {
        PrintSettings(out, path);
    } else if (!PrintRecord(out, path)) {
        out << "file     " << OutsidePreviewRoot(path).toStdString() << "  " << info.size() << " bytes\n";
    }
}

// The run's own journal and its locks are no part of the plan.
bool IsOwnFolder(const QString& path) { return path.contains(QStringLiteral("/kobold/journals")); }

}  // namespace

bool EnterPreview(const QString& dir, QString& why)
{
    // Under "/" every path is itself: nothing would be held back. Any name
    // of it counts ("/..", "a/../../..", a link to "/"), so the folder is
    // judged with its links resolved, before anything is made.
    const auto refuseRoot = [&](const QString& real) {
        if (real != QStringLiteral("/")) return false;
        why = dir + QStringLiteral(": the preview needs a folder of its own, not the root of the system");
        return true;
    };
    if (refuseRoot(QDir::cleanPath(QDir(dir).absolutePath())) || refuseRoot(QFileInfo(dir).canonicalFilePath())) return false;
    if (!QDir().mkpath(dir)) {
        why = dir + QStringLiteral(": the folder cannot be made");
        return false;
    }
    if (refuseRoot(QFileInfo(dir).canonicalFilePath())) return false;
    platform::SetPreviewRoot(dir);
    return true;
}

void PrintPlan(std::ostream& out)
{
    QStringList paths;
    QDirIterator it(platform::PreviewRoot(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    std::sort(paths.begin(), paths.end());
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (IsOwnFolder(path)) continue;
        if (info.isDir() && !QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) continue;  // a folder shows in what it holds
        PrintEntry(out, info);
    }
}

}  // namespace kobold::kosp
