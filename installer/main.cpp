// The installer: runs the script of the package named after this program.
#include <QFileInfo>
#include <cstdio>

#include "installer/host/TForm1.h"
#include "platform/GuardedApplication.h"
#include "platform/MessageBox.h"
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

}  // namespace

int main(int argc, char** argv)
{
    platform::EndFatalErrorsWith("installer", TForm1::NoDisplay);
    try {
        platform::GuardedApplication app(argc, argv, EndWithError);
        // The script's windows come and go; the program ends when main returns.
        QApplication::setQuitOnLastWindowClosed(false);
        TForm1 form(ProgramPath(argv[0]));
        if (!form.FormCreate()) return form.exitCode();
        form.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "installer: %s\n", e.what());
        return TForm1::RunFailed;
    }
}
