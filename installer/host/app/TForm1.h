#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "installer/host/functions/InstallerHost.h"
#include "installer/host/system/InstallJournal.h"
#include "installer/host/app/GuiHostUi.h"
#include "installer/package/TXML.h"
#include "installer/script/ScriptProgram.h"
#include "platform/MessageBox.h"

namespace kobold::host {

// The installer's one built-in window: a small box saying the installation is
// being prepared. Its start-up loads the package and prepares the script; its
// timer runs the script's main and ends the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // 0 installed, 1 a run-time error (undone when agreed), 2 cancelled (undone),
    // 3 the package or script could not start (or no display), 4 a wrong
    // command line; a script may end with a code of its own (exitSetup).
    enum ExitCode { Finished = 0, RunFailed = 1, Cancelled = 2, StartFailed = 3, BadCommandLine = 4 };

    // `options`: --unattended and the --set values of the command line.
    explicit TForm1(const std::string& programPath, RunOptions options = {});

    // The start-up sequence; false after a fatal error (already reported).
    bool FormCreate();
    int exitCode() const { return exitCode_; }

private:
    void Timer1Timer();
    // The window shown while the script gets ready: its panel, caption and label.
    void MakeStartupWindow();
    void FollowPackageLanguage();
    // The journal of this run: one left by an interrupted run is offered for
    // undoing first; the run's own is undone after Cancel or when the user
    // agrees after a run-time error, and dropped after a complete run. False
    // when another run of the same package is alive: this one ends at once.
    bool BeginJournal();
    void EndJournal(const script::ScriptResult& result);
    // Undoes the journal's changes; the log names each.
    void Undo();
    void Fatal(const QString& caption, const QString& text);
    void Tell(const QString& caption, const QString& text, platform::MessageIcon icon = platform::MessageIcon::Error);
    bool Ask(const QString& text);
    bool ReportStartFailure(const script::ScriptResult& result);

    std::string programPath_;
    RunOptions options_;
    GuiHostUi ui_;
    package::TXML XML1;
    script::ScriptProgram program_{ui_};
    std::unique_ptr<InstallerHost> host_;
    std::unique_ptr<InstallJournal> journal_;
    QTimer Timer1;
    int exitCode_ = Finished;
};

}  // namespace kobold::host
