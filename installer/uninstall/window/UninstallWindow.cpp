// The uninstaller's question and report, in the module the package tool
// loads when it runs as "uninstall" on a display.
#include "installer/uninstall/window/UninstallWindow.h"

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
#include <sstream>

#include "platform/MessageBox.h"
#include "platform/QtLanguage.h"

namespace kobold::uninstall {

namespace {

// What the uninstaller says, in the language the installation spoke.
struct Texts {
    // German and English below fill these by position, so a new text needs the same place in all
    // three.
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

// A short summary in the record's language over the whole list, which
// scrolls: the box fits the screen however many files went.
void ShowReport(const Texts& texts, int code, const QString& said)
{
    // Empty parts are dropped, so the line break at the end of the output is not counted as a
    // line.
    const QStringList lines = said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Counts by the start of the line: these prefixes have to match what the uninstall callback
    // writes, or the summary shows too few.
    const auto count = [&](const char* start) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QLatin1String(start)); }));
    };
    // The number removed is shown even when it is 0; the kept and left lines below appear just
    // when there is something to count.
    QStringList summary{code == 0 ? texts.done : texts.notAll, texts.removed.arg(count("removed "))};
    if (const int kept = count("kept: ")) summary << texts.kept.arg(kept);
    if (const int left = count("left: ")) summary << texts.left.arg(left);

    // The dialog lives on the stack and owns the widgets made with it as parent, so they go with
    // it when the function returns.
    QDialog dialog;
    dialog.setWindowTitle(texts.doneCaption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(summary.join(QLatin1Char('\n')), &dialog);
    heading->setObjectName(QStringLiteral("Summary"));
    layout->addWidget(heading);
    auto* list = new QPlainTextEdit(said, &dialog);
    list->setObjectName(QStringLiteral("Details"));
    list->setReadOnly(true);
    list->setAccessibleName(texts.doneCaption);
    // One reported line stays one line on screen; a long path scrolls sideways.
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Without a primary screen an area of 800 by 600 is assumed, which gives a dialog of 640 by
    // 420. An area of 700 by 500 gives 560 by 400, four fifths each way.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 800, 600);
    dialog.resize(std::min(640, screen.width() * 4 / 5), std::min(420, screen.height() * 4 / 5));
    dialog.exec();
}

}  // namespace

}  // namespace kobold::uninstall

// C linkage keeps the symbol's name unmangled, so it can be looked up as UninstallWindowEntryName;
// the two have to change together.
extern "C" [[gnu::visibility("default")]] int KospUninstallWindow(const kobold::uninstall::UninstallWindowCall& call)
{
    using namespace kobold;
    // QApplication keeps a reference to argc and may change it, so it gets a copy that outlives it
    // and not a member of the const call.
    int argc = call.argc;
    QApplication app(argc, call.argv);
    const uninstall::Texts& texts = call.english ? uninstall::English : uninstall::German;
    // Comes before the first message box, whose buttons are to be in the same language as its
    // question.
    platform::UseQtTranslations(call.english ? platform::QtLanguage::English : platform::QtLanguage::German);  // Yes, No, OK
    // Answering No ends with 0, the code of a success, and nothing has been touched.
    if (!platform::ShowMessage(nullptr, texts.questionCaption, texts.question.arg(call.folder),
                               platform::MessageIcon::Question, platform::MessageButtons::YesNoDefaultNo))
        return 0;
    // The output is collected while the removal runs to its end; the report opens afterwards, so
    // no window shows progress meanwhile.
    std::ostringstream said;
    const int code = call.uninstall(said);
    uninstall::ShowReport(texts, code, QString::fromStdString(said.str()));
    // The removal's own code is handed back, whatever the user does with the report.
    return code;
}
