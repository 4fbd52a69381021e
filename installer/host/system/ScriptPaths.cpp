/*
 * Decodes a script's path bytes and turns each backslash into a slash; LocalPath builds on
 * NamedPath, so both names differ only by the preview root.
 */
#include "installer/host/system/ScriptPaths.h"

#include "platform/PreviewRoot.h"
#include "platform/Text1252.h"

namespace kobold::host {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

QString NamedPath(const std::string& scriptPath)
{
    QString path = platform::FromWindows1252(scriptPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString LocalPath(const std::string& scriptPath) { return platform::UnderPreviewRoot(NamedPath(scriptPath)); }

}  // namespace kobold::host
