/*
 * Turns the arguments of an uninstall into options and writes the usage text that goes with them.
 * Reading stops at the first bad argument, which the caller learns of through the error field.
 */
#include "installer/uninstall/command/UninstallCommandLine.h"

namespace kobold::uninstall {

namespace {
// Starts from a fresh line, so options read before the mistake are dropped: after "--yes --foo",
// yes is false.
UninstallCommandLine Wrong(const QString& error)
{
    UninstallCommandLine line;
    line.error = error;
    return line;
}
}  // namespace

UninstallCommandLine ReadUninstallCommandLine(const QStringList& args, bool withFile)
{
    UninstallCommandLine line;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--dry-run")) line.dryRun = true;
        else if (arg == QLatin1String("--yes")) line.yes = true;
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) line.help = true;
        else if (arg.startsWith(QLatin1Char('-'))) return Wrong(QStringLiteral("unknown option '%1'").arg(arg));
        else if (!withFile) return Wrong(QStringLiteral("takes no file: it removes the installation it lies in"));
        else if (!line.file.isEmpty()) return Wrong(QStringLiteral("takes one FILE"));
        else line.file = arg;
    }
    // Help needs no file, so "--help" alone is no error, while "--yes" alone is one when a file is
    // expected.
    if (withFile && line.file.isEmpty() && !line.help) line.error = QStringLiteral("needs one FILE");
    return line;
}

std::string UninstallUsage(const std::string& program, bool withFile)
{
    return "Usage: " + program + " [--dry-run] [--yes]" + (withFile ? " FILE" : "") +
           "\n"
           "  --dry-run  say what would be removed, and change nothing\n"
           "  --yes      remove without asking\n"
           "  --help     print this text\n";
}

}  // namespace kobold::uninstall
