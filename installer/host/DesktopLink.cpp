/*
 * Writes a desktop entry file that starts a program or opens an address or file. The text is built
 * completely first, with each variable value escaped, and then saved in one step that either
 * replaces the link or leaves the old one.
 */
#include "installer/host/DesktopLink.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace kobold::host {

namespace {
const QString Comment = QStringLiteral("Link by Kobold");

// A desktop entry string value: backslashes and line breaks escaped.
QString Escaped(QString value)
{
    // Backslashes go first, or those added for line breaks and tabs would be doubled.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

// The name shown: the link file's name without its ending.
QString ShownName(const QString& link)
{
    QString name = QFileInfo(link).fileName();
    // The ending has 8 characters: "Game.desktop" becomes "Game", while a bare ".desktop" leaves
    // nothing and is shown as "Link".
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    return name.isEmpty() ? QStringLiteral("Link") : name;
}
}  // namespace

QString ExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        // Two layers of escaping apply: a$b becomes a\$b here, and Escaped then doubles the
        // backslash, giving "a\\$b" in the file.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A single percent sign would start a field code in an Exec line.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return Escaped(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

bool WriteDesktopLink(const QString& link, const QString& target, QString& error)
{
    const QFileInfo info(target);
    QString text = QStringLiteral("[Desktop Entry]\n");
    // Folders, missing paths, web addresses and files that cannot be run take the other branch and
    // become links.
    if (info.isFile() && info.isExecutable()) {
        text += QStringLiteral("Type=Application\nExec=") + ExecArgument(info.absoluteFilePath()) + QLatin1Char('\n');
        // A picture named like the program beside it is its icon.
        const QString icon = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
        if (QFileInfo(icon).isFile()) text += QStringLiteral("Icon=") + Escaped(icon) + QLatin1Char('\n');
    } else {
        // Text without a scheme is taken as a local path, not guessed to be a web host.
        const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
        text += QStringLiteral("Type=Link\nURL=") + Escaped(url.toString(QUrl::FullyEncoded)) + QLatin1Char('\n');
    }
    text += QStringLiteral("Name=") + Escaped(ShownName(link)) + QStringLiteral("\nComment=") + Comment + QLatin1Char('\n');
    // QSaveFile writes to a temporary file until commit, so a failure before that leaves an
    // existing link untouched.
    QSaveFile file(link);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Desktops start only launchers that may be run.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace kobold::host
