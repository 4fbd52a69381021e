// Any bytes as an install script, through the same steps as the installer's:
// lines, tokens, tree, prepare and pre-check, then main, with host functions
// bound as the installer binds its own (typed handlers in the prepared call)
// that give back their argument: echoText, echoInt, echoBool. The
// pre-check's verdict is ignored so that calls of unknown names reach the run too. A step budget
// ends endless loops and runaway recursion inside the run, so the target
// needs no fork per input. Nothing may crash or touch memory it does not own.
//
// Each input runs twice: as prepared, and with every node's shape forgotten,
// so that only the general rules of evaluation run. Both runs must end alike
// (result, messages, every global): a fast path that gives anything but what
// its general rule gives stops the fuzzer here.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "installer/package/ScriptText.h"
#include "installer/script/NodeShape.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/ScriptProgram.h"
#include "installer/script/TypedHostCall.h"

using namespace kobold::script;

namespace {
constexpr std::uint64_t Steps = 1000;

struct Said : MessageSink {
    void ShowMessage(const std::string& caption, const std::string& text) override { all += caption + "|" + text + "\n"; }
    std::string all;
};

struct Host {};
std::string EchoText(Host&, const std::string& s) { return s; }
std::int32_t EchoInt(Host&, std::int32_t i) { return i; }
bool EchoBool(Host&, bool b) { return b; }

std::string Dump(const VarList& globals)
{
    std::string text;
    for (const TVar& var : globals) {
        text += var.name + ":" + std::to_string(var.type) + (var.isArray ? "[]" : "") + (var.present ? "" : "-") + "=" +
                std::to_string(var.single.i) + "," + std::to_string(var.single.b) + "," + var.single.s;
        for (const std::int32_t i : var.ints) text += " " + std::to_string(i);
        for (const std::uint8_t b : var.bools) text += " " + std::to_string(b);
        for (const std::string& s : var.strings) text += " '" + s + "'";
        text += "\n";
    }
    return text;
}

// How a run ended, as text; empty when it ran out of depth or memory, where
// the general rules may well stop earlier than the fast paths (they nest deeper).
std::string Run(const std::vector<std::string>& lines, bool shapes, bool& parsed)
{
    Said said;
    ScriptProgram program(said);
    parsed = program.Parse(lines).ok();
    if (!parsed) return {};
    TCInterpreterEx& interpreter = program.interpreter();
    interpreter.SetStepBudget(Steps);
    Host host;
    interpreter.OnInitialize = [&host](TCInterpreterEx& sender) {
        RegisterTyped<&EchoText>(sender, "echoText", std::array{"s"}, host);
        RegisterTyped<&EchoInt>(sender, "echoInt", std::array{"i"}, host);
        RegisterTyped<&EchoBool>(sender, "echoBool", std::array{"b"}, host);
    };
    program.Prepare();
    if (!shapes) ForgetShapes(program.root());
    const ScriptResult result = program.RunMain();
    for (const char* limit : {runtime::TooDeep, runtime::NotEnoughMemory})
        if (result.message.find(limit) != std::string::npos) return {};
    return std::to_string(static_cast<int>(result.outcome)) + "@" + std::to_string(result.line) + ":" +
           std::to_string(result.column) + " " + result.message + "\n" + said.all + Dump(interpreter.Globals);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = kobold::package::SplitScriptLines({reinterpret_cast<const char*>(data), size});
    bool parsed = false;
    const std::string prepared = Run(lines, true, parsed);
    if (!parsed || prepared.empty()) return 0;
    const std::string general = Run(lines, false, parsed);
    if (!general.empty() && general != prepared) {
        std::fprintf(stderr, "fast paths:\n%s\ngeneral rules:\n%s\n", prepared.c_str(), general.c_str());
        std::abort();
    }
    return 0;
}
