// Any bytes as an install script, through the same steps as the installer's:
// lines, tokens, tree, prepare and pre-check, then main, with a host that
// answers every call with its first argument. The pre-check's verdict is
// ignored so that calls of unknown names reach the run too. A step budget
// ends endless loops and runaway recursion inside the run, so the target
// needs no fork per input. Nothing may crash or touch memory it does not own.
#include <cstdint>
#include <string>
#include <string_view>

#include "installer/package/ScriptText.h"
#include "installer/script/ScriptProgram.h"

using namespace kobold::script;

namespace {
constexpr std::uint64_t Steps = 1000;

struct Quiet : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quiet quiet;
    ScriptProgram program(quiet);
    if (!program.Parse(kobold::package::SplitScriptLines({reinterpret_cast<const char*>(data), size})).ok()) return 0;
    TCInterpreterEx& interpreter = program.interpreter();
    interpreter.SetStepBudget(Steps);
    interpreter.OnExecuteCustomFunction = [](TCInterpreterEx&, const TFuncEntry&, VarList& frame) -> std::optional<TVar> {
        if (frame.empty()) return std::nullopt;
        return frame.front();
    };
    program.Prepare();
    program.RunMain();
    return 0;
}
