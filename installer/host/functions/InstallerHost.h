#pragma once

#include <initializer_list>
#include <optional>

#include "installer/host/functions/ActionLog.h"
#include "installer/host/functions/HostFamilies.h"
#include "installer/host/functions/HostFunctionSet.h"
#include "installer/host/functions/HostUi.h"
#include "installer/host/tables/ValueFunctions.h"
#include "installer/uninstall/record/UninstallData.h"
#include "installer/package/TXML.h"
#include "installer/script/ControlTable.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

// Declares the installer's constants and host functions to a script, each
// with the handler its family bound (HostFunctionSet).
class InstallerHost {
public:
    // `windows` adds the window family (WindowFamily.h) where `families` has it.
    InstallerHost(const package::TXML& package, HostUi& ui, std::initializer_list<HostFamily> families,
                  FamilyAdder windows = nullptr);
    InstallerHost(const InstallerHost&) = delete;
    InstallerHost& operator=(const InstallerHost&) = delete;

    // Declares the constants and functions when `interpreter` prepares a
    // program, and answers its calls of them from then on.
    void Attach(script::TCInterpreterEx& interpreter);

    HostFunctionSet& functions() { return functions_; }
    // The journal this run's changes go to; none by default.
    void SetJournal(InstallJournal* journal) { context_.journal = journal; }
    // True when the user cancelled the run that just ended.
    bool cancelled() const { return context_.cancelled; }
    void SetOptions(RunOptions options) { context_.options = std::move(options); }
    // Starts the log of --log (the options' logFile), when one was asked
    // for; false with the reason when it cannot be written.
    bool OpenLog(QString& why);
    ActionLog& log() { return log_; }
    // The code the script asked to end with (exitSetup), if it did.
    std::optional<int> exitCode() const { return context_.exitCode; }
    UninstallData& uninstallData() { return uninstallData_; }
    script::ControlTable& controls() { return controls_; }
    HostContext& context() { return context_; }

private:
    HostUi& ui_;
    UninstallData uninstallData_;
    script::ControlTable controls_;
    LinearRandom random_;
    HostContext context_;
    HostFunctionSet functions_;
    ActionLog log_;
};

}  // namespace kobold::host
