#include "installer/host/system/ScriptPaths.h"

#include "platform/Text1252.h"

namespace kobold::host {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string ToScriptText(const QString& text)
{
    QString shown = text;
    for (;;) {
        qsizetype bad = -1;
        if (auto bytes = platform::ToWindows1252(shown, &bad)) return *bytes;
        if (bad < 0 || bad >= shown.size()) return {};
        shown[bad] = QLatin1Char('?');
    }
}

QString LocalPath(const std::string& scriptPath)
{
    QString path = platform::FromWindows1252(scriptPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

}  // namespace kobold::host
