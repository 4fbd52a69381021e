#include "platform/ShellOpen.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kobold::platform {

namespace {
// The desktop's opener starts in the background and says that nothing can
// open a document or an address only on its own error output, where the
// user never looks. So the desktop's choice for the type is asked first, and
// then the ways the opener falls back to.
bool HasDesktopHandler(const QUrl& url)
{
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return true;  // the opener goes its own way: it says itself whether it can
    for (const char* fallback : {"run-mailcap", "mimeopen", "x-www-browser", "www-browser"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(fallback)).isEmpty()) return true;
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                           : QStringLiteral("x-scheme-handler/") + url.scheme();
    QProcess ask;
    ask.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!ask.waitForFinished(5000)) return true;
    return !ask.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

bool ShellOpen(const QString& target, const QString& parameters, const QString& folder)
{
    if (target.isEmpty()) return false;
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable())
        return QProcess::startDetached(file.absoluteFilePath(), QProcess::splitCommand(parameters), folder);
    const QUrl url = file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl::fromUserInput(target);
    // The desktop's opener, as the toolkit would start it; the console has no toolkit.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return url.isValid() && !opener.isEmpty() && HasDesktopHandler(url) &&
           QProcess::startDetached(opener, {QString::fromUtf8(url.toEncoded())});
}

}  // namespace kobold::platform
