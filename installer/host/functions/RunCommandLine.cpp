/*
 * Reads a run's arguments from left to right into options, a preview folder and the rest. The
 * helpers report through the error text, which also ends the loop, so the first mistake is the one
 * reported and what was read before it stays in the result.
 */
#include "installer/host/functions/RunCommandLine.h"

#include <QFile>

#include "platform/Text1252.h"

namespace kobold::host {

namespace {
// The value after an option, or an error naming what it needs.
bool TakeValue(const QStringList& args, qsizetype& i, const char* what, QString& value, QString& error)
{
    // An empty value counts as missing, but a next argument that starts with "--" is taken as the
    // value.
    if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
        error = args[i] + QStringLiteral(" needs ") + QLatin1String(what);
        return false;
    }
    // Moves the caller's index too, so the loop does not read the value again as an argument.
    value = args[++i];
    return true;
}

bool TakeSetting(const QString& setting, RunOptions& options, QString& error)
{
    // Only the first "=" divides: "A=b=c" gives the key "A" and the value "b=c".
    const auto key = platform::ToWindows1252(setting.section(QLatin1Char('='), 0, 0));
    const auto value = platform::ToWindows1252(setting.section(QLatin1Char('='), 1));
    // The "=" is looked for separately, because section() would give "KEY" alone an empty value.
    if (!setting.contains(QLatin1Char('=')) || !key || !value || key->empty()) {
        error = QStringLiteral("--set ") + setting + QStringLiteral(": KEY=VALUE of Windows-1252 characters, please");
        return false;
    }
    options.values[*key] = *value;
    return true;
}
}  // namespace

RunCommandLine ReadRunCommandLine(const QStringList& args, bool withRoot)
{
    RunCommandLine line;
    for (qsizetype i = 0; i < args.size() && line.error.isEmpty(); ++i) {
        const QString& arg = args[i];
        QString value;
        if (arg == QStringLiteral("--unattended")) {
            line.options.unattended = true;
        } else if (arg == QStringLiteral("--set")) {
            if (TakeValue(args, i, "KEY=VALUE", value, line.error)) TakeSetting(value, line.options, line.error);
        } else if (arg == QStringLiteral("--log")) {
            if (TakeValue(args, i, "a FILE", value, line.error)) line.options.logFile = QFile::encodeName(value).toStdString();
        } else if (arg == QStringLiteral("--root") && withRoot) {
            TakeValue(args, i, "a folder DIR", line.previewRoot, line.error);
        } else if (arg.startsWith(QLatin1String("--"))) {
            line.error = arg + QStringLiteral(" is no option here");
        } else {
            // An argument with a single dash, such as "-x", lands here too.
            line.rest << arg;
        }
    }
    return line;
}

}  // namespace kobold::host
