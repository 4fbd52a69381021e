/*
 * Runs a whole script against a small set of host functions and keeps what a test wants to look
 * at. The constructor does all the work in order: register the host, parse, prepare, then run main
 * if asked, stopping at the first step that fails. Host functions receive the ScriptRun itself and
 * log their names in hostCalls.
 */
#include "tests/installer/script/ScriptRun.h"

#include "installer/script/NodeShape.h"
#include "installer/script/TypedHostCall.h"

namespace kobold::script::test {

namespace {
// The test host's functions: each notes its call, as the host port sees it.
std::string HostEcho(ScriptRun& run, const std::string& s)
{
    run.hostCalls.push_back("hostEcho");
    return "echo:" + s;
}
std::int32_t HostSum(ScriptRun& run, std::int32_t a, std::int32_t b)
{
    run.hostCalls.push_back("hostSum");
    return a + b;
}
void HostCount(ScriptRun& run) { run.hostCalls.push_back("hostCount"); }
void NoParams(ScriptRun& run) { run.hostCalls.push_back("noParams"); }
// The frame falls back to the globals.
std::int32_t ReadGlobal(ScriptRun& run, CallScope scope, const std::string& name)
{
    run.hostCalls.push_back("readGlobal");
    return scope.interpreter.GetIntVar(scope.frame, name);
}
}  // namespace

ScriptRun::ScriptRun(const std::string& source, bool runMain, bool generalRulesOnly)
{
    // Set before the program is parsed or run. The lambda and the registrations refer to this
    // object, so it must stay where it is while the program is in use.
    interpreter.OnInitialize = [this](TCInterpreterEx& sender) {
        sender.RegisterConstant("KONST", 42);
        RegisterTyped<&HostEcho>(sender, "hostEcho", std::array{"s"}, *this);
        RegisterTyped<&HostSum>(sender, "hostSum", std::array{"a", "b"}, *this);
        // An empty list gives std::array nothing to deduce its type from, so it is spelled out.
        RegisterTyped<&HostCount>(sender, "hostCount", std::array<const char*, 0>{}, *this);
        RegisterTyped<&NoParams>(sender, "noParams", std::array<const char*, 0>{}, *this);
        RegisterTyped<&ReadGlobal>(sender, "readGlobal", std::array{"name"}, *this);
    };
    const ScriptResult parsed = program.Parse(Lines(source));
    if (!parsed.ok()) {
        const std::string intro = "Es ist ein Fehler aufgetreten:\r\r";
        // Prefers the text shown to the user; the result's own message serves when nothing was
        // shown.
        const std::string shown = sink.messages.empty() ? parsed.message : sink.messages.back().second;
        error = "parse: " + (shown.rfind(intro, 0) == 0 ? shown.substr(intro.size()) : shown);
        return;
    }
    prechecked = program.Prepare().ok();
    // A failed Prepare leaves error empty; tests see it in prechecked.
    if (!prechecked || !runMain) return;
    if (generalRulesOnly) ForgetShapes(program.root());
    const ScriptResult run = program.RunMain();
    if (run.outcome == ScriptOutcome::RuntimeError) error = run.message;
}

std::vector<std::string> ScriptRun::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& [caption, text] : sink.messages) texts.push_back(text);
    return texts;
}

}  // namespace kobold::script::test
