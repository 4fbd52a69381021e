#include "installer/host/system/DesktopLink.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include "platform/PreviewRoot.h"
#include "platform/SaveWhole.h"

namespace kobold::host {

namespace {
const QString Comment = QStringLiteral("Link by Kobold");

// A desktop entry string value: backslashes and line breaks escaped.
QString Escaped(QString value)
{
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
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    return name.isEmpty() ? QStringLiteral("Link") : name;
}
// The lines of the template beside a program that describe what it is, as
// they stand (with their translations); no Icon line when `hasIcon`.
QString TemplateLines(const QFileInfo& program, bool hasIcon)
{
    QFile file(program.absolutePath() + QLatin1Char('/') + program.fileName() + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QStringList taken{QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Categories"),
                                   QStringLiteral("Keywords"), QStringLiteral("Icon")};
    QString lines;
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.read(1 << 16)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) inEntry = line.trimmed() == QLatin1String("[Desktop Entry]");
        const QString key = line.section(QLatin1Char('='), 0, 0).section(QLatin1Char('['), 0, 0).trimmed();
        if (!inEntry || !line.contains(QLatin1Char('=')) || !taken.contains(key)) continue;
        if (key == QLatin1String("Icon") && hasIcon) continue;
        lines += line.trimmed() + QLatin1Char('\n');
    }
    return lines;
}
}  // namespace

QString ExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return Escaped(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

bool WriteDesktopLink(const QString& link, const QString& target, QString& error)
{
    // In a preview the target lies under the preview's root; the entry names it as it will be.
    const QFileInfo info(platform::UnderPreviewRoot(target));
    const QFileInfo named(target);
    QString text = QStringLiteral("[Desktop Entry]\n");
    QString described;
    if (info.isFile() && info.isExecutable()) {
        text += QStringLiteral("Type=Application\nExec=") + ExecArgument(named.absoluteFilePath()) + QLatin1Char('\n');
        const QString icon = QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png");
        const bool hasIcon = QFileInfo(info.absolutePath() + icon).isFile();
        if (hasIcon) text += QStringLiteral("Icon=") + Escaped(named.absolutePath() + icon) + QLatin1Char('\n');
        described = TemplateLines(info, hasIcon);
    } else {
        const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
        text += QStringLiteral("Type=Link\nURL=") + Escaped(url.toString(QUrl::FullyEncoded)) + QLatin1Char('\n');
    }
    text += QStringLiteral("Name=") + Escaped(ShownName(link)) + QLatin1Char('\n');
    const bool commented = (QLatin1Char('\n') + described).contains(QLatin1String("\nComment"));
    text += described + (commented ? QString() : QStringLiteral("Comment=") + Comment + QLatin1Char('\n'));
    // A menu entry is ours to write, never a file a link planted there points at.
    if (const QString why = platform::LinkRefusal(link); !why.isEmpty()) {
        error = why;
        return false;
    }
    QSaveFile file(link);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Desktops start only launchers that may be run.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    if (const auto failed = kobold::platform::CommitWhole(file)) {
        error = *failed;
        return false;
    }
    return true;
}

}  // namespace kobold::host
