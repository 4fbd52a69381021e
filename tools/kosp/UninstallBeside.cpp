// The uninstaller a setup leaves in the installation's folder: this program
// under the name "uninstall", started from the desktop's menu.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <iostream>
#include <sstream>

#include "installer/host/system/UninstallPlan.h"
#include "platform/MessageBox.h"
#include "platform/QtLanguage.h"
#include "tools/kosp/Commands.h"

namespace kobold::kosp {

namespace {
// A variable that is set but empty counts as no display. The answer is needed before the
// QApplication is built, since Qt ends the process when it can reach no display.
bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// What the uninstaller says, in the language the installation spoke.
struct Texts {
    // German and English fill these by position, so a new text must go into the same place in
    // both. The %1 is the folder in question and a number in removed, kept and left.
    QString questionCaption, question, doneCaption, done, notAll, removed, kept, left;
};
const Texts German{QStringLiteral("Frage"), QStringLiteral("Alles entfernen, was die Installation in %1 angelegt hat?"),
                   QStringLiteral("Deinstallation"), QStringLiteral("Die Installation wurde entfernt."),
                   QStringLiteral("Nicht alles konnte entfernt werden."), QStringLiteral("%1 entfernt"),
                   QStringLiteral("%1 behalten (seit der Installation ge\u00e4ndert oder nicht von ihr)"),
                   QStringLiteral("%1 nicht entfernt")};
const Texts English{QStringLiteral("Question"), QStringLiteral("Remove everything the installation made in %1?"),
                    QStringLiteral("Uninstall"), QStringLiteral("The installation has been removed."),
                    QStringLiteral("Not everything could be removed."), QStringLiteral("%1 removed"),
                    QStringLiteral("%1 kept (changed since installing, or not the installation's)"),
                    QStringLiteral("%1 could not be removed")};

// Falls back to German when the record cannot be opened, cannot be read as a plan, or names a
// language other than "2". The result refers to one of the two constants and not to a copy, which
// lets UninstallBeside tell the language by address.
const Texts& TextsOf(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return German;
    // At most 1 MiB (1 << 20 bytes) is read. The array needs a name of its own because the
    // string_view below only points into it.
    const QByteArray bytes = file.read(1 << 20);
    const auto plan = host::ReadUninstallPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return plan && plan->language == "2" ? English : German;
}

// A short summary in the record's language over the whole list, which
// scrolls: the box fits the screen however many files went.
void ShowReport(const Texts& texts, int code, const QString& said)
{
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Counts by how a line begins, so these prefixes must match what Uninstall prints; a reworded
    // line there would silently drop out of the summary. With "removed /a", "removed /b" and
    // "kept: /c" the counts are 2 removed, 1 kept and 0 left.
    const auto count = [&](const char* start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QLatin1String(start)); }));
    };
    // The removed line is shown even for 0, while kept and left appear only when there is
    // something to count.
    QStringList summary{code == 0 ? texts.done : texts.notAll, texts.removed.arg(count("removed "))};
    if (const int kept = count("kept: ")) summary << texts.kept.arg(kept);
    if (const int left = count("left: ")) summary << texts.left.arg(left);

    QDialog dialog;
    dialog.setWindowTitle(texts.doneCaption);
    // The dialog lives on the stack and owns the layout and widgets made with new, so they go with
    // it and need no delete.
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(summary.join(QLatin1Char('\n')), &dialog);
    heading->setObjectName(QStringLiteral("Summary"));
    layout->addWidget(heading);
    auto* list = new QPlainTextEdit(said, &dialog);
    list->setObjectName(QStringLiteral("Details"));
    list->setReadOnly(true);
    list->setAccessibleName(texts.doneCaption);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Without a primary screen an 800 by 600 one is assumed, which gives a box of 640 by 420. A
    // screen of 640 by 480 gives 512 by 384.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 800, 600);
    dialog.resize(std::min(640, screen.width() * 4 / 5), std::min(420, screen.height() * 4 / 5));
    dialog.exec();
}
}  // namespace

int UninstallBeside(int argc, char** argv)
{
    // Taken from argv[0] because no application object exists yet that could name the program's
    // folder.
    const QString record = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().filePath(QStringLiteral("uninstall.dat"));
    if (!HasDisplay()) {
        // Nobody can be asked: only a user who says so on the command line removes anything.
        const bool yes = argc > 1 && std::string_view(argv[1]) == "--yes";
        if (!yes) {
            std::cerr << "uninstall: there is no display to ask on; run \"uninstall --yes\" to remove the installation "
                         "without being asked\n";
            return 2;
        }
        // Here the lists go straight to the console, with errors kept apart on the error stream.
        return Uninstall(record, false, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    const QString folder = QFileInfo(record).absolutePath();
    const Texts& texts = TextsOf(record);
    // Must come before the first message box, whose buttons take their words from these
    // translations.
    platform::UseQtTranslations(&texts == &English ? platform::QtLanguage::English : platform::QtLanguage::German);  // Yes, No, OK
    // Declining returns 0 with nothing removed, unlike the 2 given when nobody could be asked.
    if (!platform::ShowMessage(nullptr, texts.questionCaption, texts.question.arg(folder), platform::MessageIcon::Question,
                               platform::MessageButtons::YesNoDefaultNo))
        return 0;
    // Both streams share one buffer, so removals and errors stay in the order they were written
    // and ShowReport can count them all.
    std::ostringstream said;
    const int code = Uninstall(record, false, said, said);
    ShowReport(texts, code, QString::fromStdString(said.str()));
    return code;
}

}  // namespace kobold::kosp
