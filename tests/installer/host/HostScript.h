#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "installer/host/functions/InstallerHost.h"
#include "installer/host/functions/WindowFamily.h"
#include "installer/host/windows/ScriptWidgets.h"
#include "installer/script/ScriptProgram.h"

namespace kobold::host::test {

struct QuietUi : HostUi, script::MessageSink {
    void MessageBox(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string&) override { return true; }
    void ErrorBox(const std::string& caption, const std::string& text) override { errors.push_back(caption + ": " + text); }
    void NotAvailable(const std::string& function) override { missing.push_back(function); }
    void ShowMessage(const std::string&, const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages, missing, errors;
};

// An install script run through all of the installer's host functions, off-screen.
// Globals declared by the test: int r, n; string s; bool b; string list[].
struct HostScript {
    // `more` holds the script's own functions; `body` is main's.
    // With `logFile`, the run writes its --log there.
    HostScript(const std::string& body, const std::string& more = "", const std::string& packageFile = "",
               const std::string& logFile = "");

    QWidget* Widget(const std::string& name);
    ControlKind Kind(const std::string& name);
    std::int32_t Int(const std::string& name) { return program.interpreter().GetIntVar(program.interpreter().Globals, name); }
    std::string Str(const std::string& name);

    QuietUi ui;
    package::TXML package;
    script::ScriptProgram program{ui};
    InstallerHost host{package, ui, {HostFamily::Values, HostFamily::Package, HostFamily::Windows, HostFamily::System},
                       AddWindowFunctions};
    script::ScriptResult result;
};

// Runs `step` once the event loop turns, e.g. inside a modal wait.
void Later(std::function<void()> step, int ms = 0);

}  // namespace kobold::host::test
