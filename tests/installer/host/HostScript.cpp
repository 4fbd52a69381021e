/*
 * Runs a script in an InstallerHost and lets a test look at what it left. The constructor does the
 * whole run; the other methods then read controls and globals.
 */
#include "tests/installer/host/HostScript.h"

#include <QTimer>

namespace kobold::host::test {

namespace {
// Starts with one empty line so that back() is valid; "a\n" gives "a" and "".
std::vector<std::string> Lines(const std::string& source)
{
    std::vector<std::string> lines{""};
    for (const char c : source) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}
}  // namespace

HostScript::HostScript(const std::string& body, const std::string& more, const std::string& packageFile,
                       const std::string& logFile)
{
    if (!packageFile.empty()) package.LoadFromFile(packageFile);
    host.Attach(program.interpreter());
    if (!logFile.empty()) {
        RunOptions options;
        options.logFile = logFile;
        // OpenLog is given no path, so the options must be set first.
        host.SetOptions(options);
        QString why;
        host.OpenLog(why);
    }
    result = program.Run(Lines("int r, n; string s; bool b; string list[];\n" + more + "\nvoid main() {\n" + body + "\n}"));
}

QWidget* HostScript::Widget(const std::string& name)
{
    const int number = host.controls().FindControlByName(name);
    if (number == 0) return nullptr;
    auto* control = dynamic_cast<QtScriptControl*>(host.controls().Entry(number).control.get());
    return control ? control->widget() : nullptr;
}

// The control must exist; one of another class makes the reference cast throw std::bad_cast.
ControlKind HostScript::Kind(const std::string& name)
{
    const int number = host.controls().FindControlByName(name);
    return dynamic_cast<QtScriptControl&>(*host.controls().Entry(number).control).kind();
}

std::string HostScript::Str(const std::string& name)
{
    std::string value;
    program.interpreter().GetStringVar(program.interpreter().Globals, name, value);
    return value;
}

void Later(std::function<void()> step, int ms) { QTimer::singleShot(ms, std::move(step)); }

}  // namespace kobold::host::test
