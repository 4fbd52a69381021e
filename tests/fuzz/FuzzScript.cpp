// Any bytes as an install script: tokenize, parse, check and run main with a
// host that answers every call with its first argument. A step budget ends
// endless loops and runaway recursion inside the run, so the target needs no
// fork per input. Nothing may crash or touch memory it does not own.
#include <cstdint>
#include <string>
#include <vector>

#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"
#include "installer/script/TCInterpreterEx.h"

using namespace kobold::script;

namespace {
constexpr std::uint64_t Steps = 1000;

struct Quiet : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') lines.emplace_back();
        else lines.back() += static_cast<char>(data[i]);
    }
    Quiet quiet;
    try {
        TokenList tokens = Tokenize(lines);
        SyntaxTree tree;
        Parser parser(tokens, tree, quiet);
        if (!parser.ParseProgram()) return 0;
        TCInterpreterEx interpreter(quiet);
        interpreter.StepBudget = Steps;
        interpreter.OnExecuteCustomFunction = [](TCInterpreterEx&, const TFuncEntry&, VarList& frame) -> std::optional<TVar> {
            if (frame.empty()) return std::nullopt;
            return frame.front();
        };
        interpreter.PrepareProgram(parser.ProgramRoot());
        if (const TNode* main = interpreter.FindFunctionNode("main")) {
            VarList none;
            interpreter.CallFunction(*main, none);
        }
    } catch (const ScanError&) {
    } catch (const ScriptRuntimeError&) {
    }
    return 0;
}
