#pragma once

#include <string>
#include <vector>

#include "installer/script/MessageSink.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TCInterpreterEx.h"
#include "installer/script/TokenList.h"

namespace kobold::script {

// How far a script got, and why it stopped.
enum class ScriptOutcome {
    Ok,
    ScanError,       // a bad "#" character code; line and column of it
    SyntaxError,     // the parser's report (already shown through the sink); its token's place
    PreCheckFailed,  // a called function does not exist (already shown through the sink)
    NoMain,          // the program has no function "main"
    RuntimeError,    // the run-time error's text
};

struct ScriptResult {
    ScriptOutcome outcome = ScriptOutcome::Ok;
    int line = 0;
    int column = 0;
    std::string message;

    bool ok() const { return outcome == ScriptOutcome::Ok; }
};

// One script from its lines to the end of its "main": tokens, tree, the
// prepared program, the pre-check and the run. Every caller (the installer,
// the package tool, benchmarks, tests) goes through it and turns the result
// into its own output. A host connects to interpreter() before Prepare.
class ScriptProgram {
public:
    explicit ScriptProgram(MessageSink& messages);
    ScriptProgram(const ScriptProgram&) = delete;
    ScriptProgram& operator=(const ScriptProgram&) = delete;

    ScriptResult Parse(const std::vector<std::string>& lines);
    // The host's OnInitialize runs here; then every call is checked.
    ScriptResult Prepare();
    // Runs "main" with no arguments; the globals stay for the caller to read.
    ScriptResult RunMain();
    // All three in order, stopping at the first that fails.
    ScriptResult Run(const std::vector<std::string>& lines);

    TCInterpreterEx& interpreter() { return interpreter_; }
    const TNode* root() const { return root_; }
    const TokenList& tokens() const { return tokens_; }

private:
    MessageSink& messages_;
    TokenList tokens_;
    SyntaxTree tree_;
    const TNode* root_ = nullptr;
    TCInterpreterEx interpreter_;
};

}  // namespace kobold::script
