#include "installer/host/app/TForm1.h"

#include "installer/host/functions/FormerRuns.h"
#include "installer/package/PackageSeal.h"
#include "platform/FileDigest.h"
#include "platform/StopSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "installer/host/functions/InstallerTexts.h"
#include "installer/host/functions/WindowFamily.h"
#include "installer/package/PackageName.h"
#include "installer/package/ScriptText.h"
#include "installer/script/EnglishLines.h"
#include "platform/MessageBox.h"
#include "platform/Text1252.h"
#include "widgets/DesignFont.h"

namespace kobold::host {

namespace {
constexpr QSize ClientSize(314, 113);
constexpr int TimerInterval = 600;

QFont SansSerif(int pixelSize) { return kobold::widgets::DesignFont(pixelSize, true); }
}  // namespace

TForm1::TForm1(const std::string& programPath, RunOptions options) : programPath_(programPath), options_(std::move(options))
{
    ui_.unattended = options_.unattended;
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(ClientSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // The start-up window's contents need fonts, a measurable part of a run nobody watches.
    if (!options_.unattended) MakeStartupWindow();
    // The start-up window stays a moment before the script runs; nobody sees an unattended run's.
    Timer1.setInterval(options_.unattended ? 0 : TimerInterval);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::MakeStartupWindow()
{
    auto* panel = new QFrame(this);  // Panel1: raised bevels, the caption in the middle
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(rect());
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* caption = new QLabel(Said(InstallerText::Preparing), panel);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setFont(SansSerif(16));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(rect());
    auto* label1 = new QLabel(QStringLiteral("Kobold-Installer 3.0"), panel);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(SansSerif(11));
    // Centred where it was designed, and never narrower than its text.
    const QRect designed(105, 88, 104, 13);
    const int width = std::max(designed.width(), label1->sizeHint().width());
    const int height = std::max(designed.height(), label1->sizeHint().height());
    label1->setGeometry(designed.center().x() - width / 2, designed.center().y() - height / 2, width, height);
    label1->setAlignment(Qt::AlignCenter);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

}

void TForm1::Fatal(const QString& caption, const QString& text)
{
    Tell(caption, text);
    exitCode_ = StartFailed;
}

// A box, or in an unattended run a line on standard error.
void TForm1::Tell(const QString& caption, const QString& text, platform::MessageIcon icon)
{
    if (!options_.unattended) {
        platform::ShowMessage(nullptr, caption, text, icon);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", caption.toLocal8Bit().constData(),
                 QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).toLocal8Bit().constData());
}

// Yes or No; an unattended run takes the default, Yes.
bool TForm1::Ask(const QString& text)
{
    if (options_.unattended) {
        Tell(Said(InstallerText::QuestionCaption), text + QStringLiteral(" (unattended: yes)"));
        return true;
    }
    return platform::ShowMessage(nullptr, Said(InstallerText::QuestionCaption), text, platform::MessageIcon::Question, platform::MessageButtons::YesNo);
}

bool TForm1::FormCreate()
{
    const std::string packagePath = package::PackagePath(programPath_);
    if (!QFileInfo(QString::fromStdString(packagePath)).isFile()) {
        Fatal(QStringLiteral("Kritischer Fehler"),
              QStringLiteral("Install Script %1 nicht gefunden.").arg(QString::fromStdString(packagePath)));
        return false;
    }
    std::vector<std::string> lines;
    try {
        XML1.LoadFromFile(packagePath);
        if (!package::ReadSeal(XML1, platform::FileRangeDigest).fits()) {
            Fatal(QStringLiteral("Kritischer Fehler"),
                  QStringLiteral("Das Paket %1 wurde nach dem Erstellen ver\u00e4ndert oder besch\u00e4digt (seine Pr\u00fcfsumme passt nicht).")
                      .arg(QString::fromStdString(packagePath)));
            return false;
        }
        FollowPackageLanguage();
        // A package without a script runs an empty one, which ends at once.
        lines = package::PackageScriptLines(XML1).value_or(package::SplitScriptLines(""));
    } catch (const package::PackageError& e) {
        Fatal(QStringLiteral("Kritischer Fehler"), QString::fromStdString(e.what()));
        return false;
    }
    if (!ReportStartFailure(program_.Parse(lines))) return false;
    host_ = std::make_unique<InstallerHost>(
        XML1, ui_, std::initializer_list<HostFamily>{HostFamily::Values, HostFamily::Package, HostFamily::Windows, HostFamily::System},
        AddWindowFunctions);  // holds UninstallData with its header
    host_->Attach(program_.interpreter());
    host_->SetOptions(options_);
    if (QString why; !host_->OpenLog(why)) {
        Fatal(Said(InstallerText::FatalCaption), Said(InstallerText::LogNotWritten) + why);
        return false;
    }
    host_->log().Line("begins: " + packagePath + (options_.unattended ? " (unattended)" : ""));
    journal_ = std::make_unique<InstallJournal>(InstallJournal::PathFor(QString::fromStdString(packagePath)));
    if (!ReportStartFailure(program_.Prepare())) return false;
    Timer1.start();
    return true;
}

// A package may name its language (<xml language="2">): the installer's own
// texts speak it from the start, before the script's setLanguage, and so
// does the start-up window shown meanwhile.
void TForm1::FollowPackageLanguage()
{
    const auto language = LanguageOfText(XML1.GetString(XML1.Root(), "xml.language"));
    if (!language) return;
    SetInstallerLanguage(*language);
    if (auto* caption = findChild<QLabel*>(QStringLiteral("Caption"))) caption->setText(Said(InstallerText::Preparing));
}

// A script that cannot start is a fatal error; the parser and the pre-check
// have shown their own message already. True when the script may go on.
bool TForm1::ReportStartFailure(const script::ScriptResult& result)
{
    using script::ScriptOutcome;
    switch (result.outcome) {
    case ScriptOutcome::ScanError:
        Fatal(QStringLiteral("Fatal Error"), platform::FromWindows1252(result.message) +
                                                 QStringLiteral(" (Zeile %1, Spalte %2)").arg(result.line).arg(result.column));
        return false;
    case ScriptOutcome::SyntaxError: Fatal(QStringLiteral("Fatal Error"), QStringLiteral("Parsing failed")); return false;
    case ScriptOutcome::PreCheckFailed: Fatal(QStringLiteral("Fatal Error"), QStringLiteral("PreCheck failed")); return false;
    default: return true;
    }
}

// Runs the script's main once, then ends the program. A run-time error is
// shown and ends the program too: the script cannot go on after it.
void TForm1::Timer1Timer()
{
    Timer1.stop();
    hide();
    host_->controls().Clear();
    if (!BeginJournal()) {
        host_->log().Line("ends: exit code " + std::to_string(exitCode_));
        QCoreApplication::exit(exitCode_);
        return;
    }
    const script::ScriptResult result = program_.RunMain();
    program_.interpreter().ReleaseGlobals();  // first: a run that ended for want of memory gives it back
    EndJournal(result);
    host_->log().Line("ends: exit code " + std::to_string(exitCode_));
    // The script's windows go before the program ends, not left to the system.
    host_->controls().Clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::exit(exitCode_);
}

bool TForm1::BeginJournal()
{
    QString reason;
    switch (journal_->Claim(reason)) {
    case platform::HeldLock::State::Busy:  // its journal is alive, not unfinished
        Tell(Said(InstallerText::ErrorCaption), Said(InstallerText::AnotherRunRunning));
        host_->log().Line("another installation of this package is running");
        exitCode_ = StartFailed;
        return false;
    case platform::HeldLock::State::Failed:
        Tell(Said(InstallerText::MinorErrorCaption), Said(InstallerText::CannotUndo) + reason);
        return true;
    case platform::HeldLock::State::Held: break;
    }
    if (journal_->Exists() || !journal_->SetAsideJournals().empty()) {
        if (Ask(Said(InstallerText::EarlierRunUnfinished))) {
            for (const QString& line : UndoFormerRuns(*journal_)) host_->log().Line("undone: " + platform::ToScriptText(line));
        } else if (journal_->Exists() && !journal_->SetAside(reason)) {
            // Kept as it is: this run goes without a journal of its own rather than drop it.
            Tell(Said(InstallerText::MinorErrorCaption), Said(InstallerText::CannotUndo) + reason);
            return true;
        }
    }
    if (journal_->Begin(reason)) {
        host_->SetJournal(journal_.get());
        return true;
    }
    Tell(Said(InstallerText::MinorErrorCaption), Said(InstallerText::CannotUndo) + reason);
    return true;
}

void TForm1::Undo()
{
    for (const QString& line : journal_->Undo()) host_->log().Line("undone: " + platform::ToScriptText(line));
}

void TForm1::EndJournal(const script::ScriptResult& result)
{
    if (host_->cancelled()) {
        Undo();
        exitCode_ = Cancelled;
        host_->log().Line("cancelled: the run is undone");
        // Told to whoever pressed Cancel; a stop signal's sender waits for the program to end.
        if (!platform::StopRequested())
            Tell(Said(InstallerText::MessageCaption), Said(InstallerText::RunCancelled), platform::MessageIcon::Information);
        return;
    }
    if (const auto code = host_->exitCode()) {  // exitSetup: the script ends as it wants
        journal_->Finish();
        exitCode_ = *code;
        return;
    }
    if (result.outcome != script::ScriptOutcome::RuntimeError) {
        journal_->Finish();
        return;
    }
    // The language's own German text stays; an English run has it in English below.
    QString shown = platform::FromWindows1252(result.message);
    if (CurrentInstallerLanguage() == InstallerLanguage::English)
        if (const std::string english = script::EnglishRuntimeLine(result.message); !english.empty())
            shown += QStringLiteral("\r\r") + QString::fromStdString(english);
    Tell(Said(InstallerText::ErrorCaption), shown);
    host_->log().Line("run-time error: " + result.message);
    exitCode_ = RunFailed;
    if (!journal_->HasChanges()) {  // nothing to decide
        journal_->Finish();
        return;
    }
    if (Ask(Said(InstallerText::RunIncomplete))) {
        Undo();
        return;
    }
    QString reason;
    if (const auto record = KeepAsRecord(*journal_, host_->uninstallData(), reason)) {
        Tell(Said(InstallerText::MessageCaption), Said(InstallerText::RunKept).arg(*record), platform::MessageIcon::Information);
        host_->log().Line("kept, recorded in " + platform::ToScriptText(*record));
    } else {
        Tell(Said(InstallerText::MinorErrorCaption), Said(InstallerText::CannotUndo) + reason);
    }
}

}  // namespace kobold::host
