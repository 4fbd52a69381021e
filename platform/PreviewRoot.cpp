#include "platform/PreviewRoot.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace kobold::platform {

namespace {
QString& Root()
{
    static QString root;
    return root;
}

bool Inside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// What a link says, as written; nothing when `path` is no link.
std::optional<QString> LinkText(const QString& path)
{
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target.data(), static_cast<std::size_t>(target.size()));
    if (size < 0 || size >= target.size()) return std::nullopt;
    return QFile::decodeName(target.left(size));
}

// The steps below the root, resolved as if the root were "/": a link on the
// way is followed inside the root (a target from "/" starts at the root, and
// ".." never climbs above it), so no path leaves the root through a link,
// whoever put it there. A path whose links go round (a link "ROOT/opt" to
// "/opt" is one) leads nowhere: empty, which nothing can be written to.
QString ResolvedUnder(const QString& root, QStringList steps)
{
    QStringList done;
    int links = 0;
    while (!steps.isEmpty()) {
        const QString step = steps.takeFirst();
        if (step.isEmpty() || step == QLatin1String(".")) continue;
        if (step == QLatin1String("..")) {
            if (!done.isEmpty()) done.removeLast();
            continue;
        }
        const QString at = root + QLatin1Char('/') + (done + QStringList{step}).join(QLatin1Char('/'));
        const std::optional<QString> target = LinkText(at);
        if (!target) {
            done << step;
            continue;
        }
        if (++links > 40) return {};
        if (target->startsWith(QLatin1Char('/'))) done.clear();
        steps = target->split(QLatin1Char('/'), Qt::SkipEmptyParts) + steps;
    }
    return done.isEmpty() ? root : root + QLatin1Char('/') + done.join(QLatin1Char('/'));
}
}  // namespace

void SetPreviewRoot(const QString& folder)
{
    if (folder.isEmpty()) {
        Root().clear();
        return;
    }
    // Once, with every link on the way resolved: what the run writes is placed under the folder itself.
    const QString real = QFileInfo(folder).canonicalFilePath();
    Root() = real.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : real;
}

const QString& PreviewRoot() { return Root(); }

QString UnderPreviewRoot(const QString& path)
{
    const QString& root = Root();
    if (root.isEmpty() || path.isEmpty()) return path;
    QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QString below = Inside(clean, root) ? clean.mid(root.size()) : clean;
    clean = ResolvedUnder(root, below.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    if (clean.isEmpty()) return clean;
    // A name the script ended with a separator names a folder; keep it so.
    if (path.endsWith(QLatin1Char('/')) && !clean.endsWith(QLatin1Char('/'))) clean += QLatin1Char('/');
    return clean;
}

QString OutsidePreviewRoot(const QString& path)
{
    const QString& root = Root();
    if (root.isEmpty() || !Inside(path, root)) return path;
    const QString rest = path.mid(root.size());
    return rest.isEmpty() ? QStringLiteral("/") : rest;
}

}  // namespace kobold::platform
