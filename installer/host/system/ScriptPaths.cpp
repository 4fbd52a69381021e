#include "installer/host/system/ScriptPaths.h"

#include "platform/Text1252.h"

namespace kobold::host {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

QString LocalPath(const std::string& scriptPath)
{
    QString path = platform::FromWindows1252(scriptPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

}  // namespace kobold::host
