// The installer: runs the script of the package named after this program.
#include <QApplication>
#include <QFileInfo>

#include "installer/host/TForm1.h"

namespace {
// The program's own path as it was started (a copy or a link named setup
// reads setup.kosp), falling back to the executable's path.
std::string ProgramPath(const char* argv0)
{
    const QString started = QString::fromLocal8Bit(argv0);
    if (started.contains(QLatin1Char('/'))) return QFileInfo(started).absoluteFilePath().toStdString();
    return QCoreApplication::applicationFilePath().toStdString();
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The script's windows come and go; the program ends when main returns.
    QApplication::setQuitOnLastWindowClosed(false);
    kobold::host::TForm1 form(ProgramPath(argv[0]));
    if (!form.FormCreate()) return form.exitCode();
    form.show();
    return QApplication::exec();
}
