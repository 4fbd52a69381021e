// The uninstaller a setup leaves in the installation's folder: this program
// under the name "uninstall", started from the desktop's menu.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>

#include "installer/uninstall/record/UninstallPlan.h"
#include "installer/uninstall/command/Uninstall.h"
#include "installer/uninstall/command/UninstallCommandLine.h"
#include "installer/uninstall/command/UninstallWindowModule.h"

namespace kobold::uninstall {

namespace {
// As the installer's own: its command line was wrong.
constexpr int BadCommandLine = 4;

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// The installation's language, as its record says: English or German.
bool SpokeEnglish(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(1 << 20);
    const auto plan = host::ReadUninstallPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return plan && plan->language == "2";
}
}  // namespace

int UninstallBeside(int argc, char** argv)
{
    const QString record = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("uninstall.dat"));
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const UninstallCommandLine line = ReadUninstallCommandLine(args, false);
    if (line.help) {
        std::cout << UninstallUsage("uninstall", false);
        return 0;
    }
    if (!line.error.isEmpty()) {  // nothing is removed on a line that may mean something else
        std::cerr << "uninstall: " << line.error.toStdString() << "\n" << UninstallUsage("uninstall", false);
        return BadCommandLine;
    }
    if (line.dryRun) return Uninstall(record, true, std::cout, std::cerr);
    if (line.yes) return Uninstall(record, false, std::cout, std::cerr);
    if (!HasDisplay()) {
        // Nobody can be asked: only a user who says so on the command line removes anything.
        std::cerr << "uninstall: there is no display to ask on; run \"uninstall --yes\" to remove the installation "
                     "without being asked\n";
        return 2;
    }
    UninstallWindowCall call;
    call.argc = argc;
    call.argv = argv;
    call.folder = QFileInfo(record).absolutePath();
    call.english = SpokeEnglish(record);
    call.uninstall = [&record](std::ostream& said) { return Uninstall(record, false, said, said); };
    QString why;
    const std::optional<int> code = ShowUninstallWindow(call, why);
    if (code) return *code;
    std::cerr << "uninstall: the window cannot be shown (" << why.toStdString()
              << "); run \"uninstall --yes\" to remove the installation without being asked\n";
    return 2;
}

}  // namespace kobold::uninstall
