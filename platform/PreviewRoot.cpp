#include "platform/PreviewRoot.h"

#include <QDir>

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
}  // namespace

void SetPreviewRoot(const QString& folder)
{
    Root() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

const QString& PreviewRoot() { return Root(); }

QString UnderPreviewRoot(const QString& path)
{
    const QString& root = Root();
    if (root.isEmpty() || path.isEmpty()) return path;
    QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (!Inside(clean, root)) clean = QDir::cleanPath(root + QLatin1Char('/') + clean);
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
