/*
 * Takes one script through scanning, parsing, preparation and the call of main, and reports how
 * each stage ended as a ScriptResult. Parse leaves the tokens, the tree and its root in members,
 * Prepare hands that root to the interpreter, and RunMain looks for main in what was prepared, so
 * the three must run in this order.
 */
#include "installer/script/ScriptProgram.h"

#include <algorithm>
#include <new>

#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"

namespace kobold::script {

ScriptProgram::ScriptProgram(MessageSink& messages) : messages_(messages), interpreter_(messages) {}

ScriptResult ScriptProgram::Parse(const std::vector<std::string>& lines)
{
    try {
        tokens_ = Tokenize(lines);
    } catch (const ScanError& e) {
        return {ScriptOutcome::ScanError, e.line, e.column, e.what()};
    }
    Parser parser(tokens_, tree_, messages_);
    if (!parser.ParseProgram()) {
        ScriptResult result{ScriptOutcome::SyntaxError, 0, 0, parser.ErrorText()};
        // A negative position counts as 0; one past the last token leaves line and column at 0.
        const std::size_t at = static_cast<std::size_t>(std::max(0L, parser.ErrorPos()));
        if (at < tokens_.size()) {
            result.line = tokens_[at].line;
            result.column = tokens_[at].column;
        }
        return result;
    }
    root_ = parser.ProgramRoot();
    return {};
}

ScriptResult ScriptProgram::Prepare()
{
    interpreter_.PrepareProgram(root_);
    if (!interpreter_.PreCheck()) return {ScriptOutcome::PreCheckFailed, 0, 0, {}};
    return {};
}

ScriptResult ScriptProgram::RunMain()
{
    const TNode* main = interpreter_.FindFunctionNode("main");
    if (!main) return {ScriptOutcome::NoMain, 0, 0, {}};
    VarList noFrame;
    try {
        // The function's own node serves as the call; such a node passes no arguments, so an empty
        // caller's frame is enough.
        interpreter_.CallFunction(*main, noFrame);
    } catch (const ScriptRuntimeError& e) {
        return {ScriptOutcome::RuntimeError, 0, 0, e.what()};
    } catch (const std::bad_alloc&) {
        // Where no store or call could name its place.
        return {ScriptOutcome::RuntimeError, 0, 0, std::string("Laufzeitfehler im C-Interpreter:\r") + runtime::NotEnoughMemory};
    }
    return {};
}

ScriptResult ScriptProgram::Run(const std::vector<std::string>& lines)
{
    ScriptResult result = Parse(lines);
    if (result.ok()) result = Prepare();
    if (result.ok()) result = RunMain();
    return result;
}

}  // namespace kobold::script
