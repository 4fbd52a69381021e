// The installer: runs the script of the package named after this program.
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "installer/host/functions/InstallerTexts.h"
#include "installer/host/functions/RunCommandLine.h"
#include "installer/host/app/TForm1.h"
#include "platform/GuardedApplication.h"
#include "platform/MessageBox.h"
#include "platform/StopSignals.h"
#include "platform/Text1252.h"

namespace {

namespace platform = kobold::platform;
using kobold::host::TForm1;

// The program's own path as it was started (a copy or a link named setup
// reads setup.kosp), falling back to the executable's path.
std::string ProgramPath(const char* argv0)
{
    const QString started = QString::fromLocal8Bit(argv0);
    if (started.contains(QLatin1Char('/'))) return QFileInfo(started).absoluteFilePath().toStdString();
    return QCoreApplication::applicationFilePath().toStdString();
}

// An error no handler expected ends the installation with its reason: the
// script cannot go on after it.
void EndWithError(const char* what)
{
    platform::ShowMessage(nullptr, QStringLiteral("Fehler"), platform::FromWindows1252(what), platform::MessageIcon::Error);
    QCoreApplication::exit(TForm1::RunFailed);
}

const char* const Usage = "usage: %s [--unattended] [--set KEY=VALUE]... [--log FILE]\n"
                          "  --unattended     install without a window and without a display (the script decides how)\n"
                          "  --set KEY=VALUE  a value the script reads with getOption(KEY, DEFAULT)\n"
                          "  --log FILE       write each action of the run to FILE, one line each with its time and result\n";

// The command line; false (said on standard error) when it is wrong.
bool ReadCommandLine(int argc, char** argv, kobold::host::RunOptions& options)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const kobold::host::RunCommandLine line = kobold::host::ReadRunCommandLine(args, false);
    QString error = line.error;
    if (error.isEmpty() && !line.rest.isEmpty()) error = line.rest.first() + QStringLiteral(" is no option of this setup");
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.toLocal8Bit().constData());
        std::fprintf(stderr, Usage, argv[0]);
        return false;
    }
    options = line.options;
    return true;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv)
{
    kobold::host::RunOptions options;
    if (!ReadCommandLine(argc, argv, options)) return TForm1::BadCommandLine;
    if (!HasDisplay()) {
        if (!options.unattended) {
            std::fprintf(stderr, "%s: there is no display; start it on a desktop, or with --unattended to install without one\n",
                         argv[0]);
            return TForm1::StartFailed;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the script's windows exist, nobody sees them
    }
    platform::EndFatalErrorsWith("installer", TForm1::StartFailed);
    platform::CatchStopSignals();  // SIGINT, SIGTERM, SIGHUP: the run is cancelled and undone
    try {
        platform::GuardedApplication app(argc, argv, EndWithError);
        // The script's windows come and go; the program ends when main returns.
        QApplication::setQuitOnLastWindowClosed(false);
        kobold::host::SetInstallerLanguage(kobold::host::InstallerLanguage::German);  // until the script chooses
        TForm1 form(ProgramPath(argv[0]), options);
        if (!form.FormCreate()) return form.exitCode();
        if (!options.unattended) form.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "installer: %s\n", e.what());
        return TForm1::RunFailed;
    }
}
