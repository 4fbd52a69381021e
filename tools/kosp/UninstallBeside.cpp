// The uninstaller a setup leaves in the installation's folder: this program
// under the name "uninstall", started from the desktop's menu.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>
#include <sstream>

#include "installer/host/system/UninstallPlan.h"
#include "platform/MessageBox.h"
#include "tools/kosp/Commands.h"

namespace kobold::kosp {

namespace {
bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// What the uninstaller says, in the language the installation spoke.
struct Texts {
    QString questionCaption, question, doneCaption, done, notAll;
};
const Texts German{QStringLiteral("Frage"), QStringLiteral("Alles entfernen, was die Installation in %1 angelegt hat?"),
                   QStringLiteral("Deinstallation"), QStringLiteral("Die Installation wurde vollst\u00e4ndig entfernt."),
                   QStringLiteral("Nicht alles konnte entfernt werden:\n\n")};
const Texts English{QStringLiteral("Question"), QStringLiteral("Remove everything the installation made in %1?"),
                    QStringLiteral("Uninstall"), QStringLiteral("The installation has been removed completely."),
                    QStringLiteral("Not everything could be removed:\n\n")};

const Texts& TextsOf(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return German;
    const QByteArray bytes = file.read(1 << 20);
    const auto plan = host::ReadUninstallPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return plan && plan->language == "2" ? English : German;
}
}  // namespace

int UninstallBeside(int argc, char** argv)
{
    const QString record = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("uninstall.dat"));
    if (!HasDisplay()) return Uninstall(record, false, std::cout, std::cerr);
    QApplication app(argc, argv);
    const QString folder = QFileInfo(record).absolutePath();
    const Texts& texts = TextsOf(record);
    if (!platform::ShowMessage(nullptr, texts.questionCaption, texts.question.arg(folder), platform::MessageIcon::Question,
                               platform::MessageButtons::YesNoDefaultNo))
        return 0;
    std::ostringstream said;
    const int code = Uninstall(record, false, said, said);
    platform::ShowMessage(nullptr, texts.doneCaption,
                          code == 0 ? texts.done : texts.notAll + QString::fromStdString(said.str()),
                          code == 0 ? platform::MessageIcon::Information : platform::MessageIcon::Warning);
    return code;
}

}  // namespace kobold::kosp
