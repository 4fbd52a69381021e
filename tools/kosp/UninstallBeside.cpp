// The uninstaller a setup leaves in the installation's folder: this program
// under the name "uninstall", started from the desktop's menu.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <iostream>
#include <sstream>

#include "platform/MessageBox.h"
#include "tools/kosp/Commands.h"

namespace kobold::kosp {

namespace {
bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }
}  // namespace

int UninstallBeside(int argc, char** argv)
{
    const QString record = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("uninstall.dat"));
    if (!HasDisplay()) return Uninstall(record, false, std::cout, std::cerr);
    QApplication app(argc, argv);
    const QString folder = QFileInfo(record).absolutePath();
    if (!platform::ShowMessage(nullptr, QStringLiteral("Frage"),
                               QStringLiteral("Alles entfernen, was die Installation in %1 angelegt hat?").arg(folder),
                               platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo))
        return 0;
    std::ostringstream said;
    const int code = Uninstall(record, false, said, said);
    platform::ShowMessage(nullptr, QStringLiteral("Deinstallation"),
                          code == 0 ? QStringLiteral("Die Installation wurde vollst\u00e4ndig entfernt.")
                                    : QStringLiteral("Nicht alles konnte entfernt werden:\n\n") + QString::fromStdString(said.str()),
                          code == 0 ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
    return code;
}

}  // namespace kobold::kosp
