// Any bytes as an install script: tokenize, parse, check and run main with a
// host that answers nothing. Nothing may crash or touch memory it does not own.
#include <cstdint>
#include <string>
#include <vector>

#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"
#include "installer/script/TCInterpreterEx.h"
#include "installer/script/TokenKind.h"

using namespace kobold::script;

namespace {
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
        // Loops may run for ever, as a script may; the fuzzer looks for memory faults.
        for (const TToken& token : tokens.tokens())
            if (token.kind == tkWhile || token.kind == tkFor || token.kind == tkDo) return 0;
        SyntaxTree tree;
        Parser parser(tokens, tree, quiet);
        if (!parser.ParseProgram()) return 0;
        TCInterpreterEx interpreter(quiet);
        int calls = 0;
        // Host functions: each returns its first argument; a budget keeps loops finite.
        interpreter.OnExecuteCustomFunction = [&](TCInterpreterEx&, const TFuncEntry&, VarList& frame) -> std::optional<TVar> {
            if (++calls > 1000) throw ScriptRuntimeError("budget");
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
