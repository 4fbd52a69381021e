#pragma once

#include <string>
#include <vector>

#include "installer/script/ControlTable.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/ScriptProgram.h"
#include "installer/script/TCInterpreterEx.h"
#include "tests/installer/script/ScriptFixture.h"

namespace kobold::script::test {

// A script run against a small test host:
//   constant KONST = 42;
//   string hostEcho(string s); int hostSum(int a, int b); void hostCount(); void noParams();
//   int readGlobal(string name) reads a global by name (the frame falls back to Globals).
// With `generalRulesOnly`, every node's shape is forgotten once the program is
// prepared, so evaluation takes none of its fast paths.
struct ScriptRun {
    explicit ScriptRun(const std::string& source, bool runMain = true, bool generalRulesOnly = false);

    std::int32_t Int(const std::string& name) { return interpreter.GetIntVar(interpreter.Globals, name); }
    std::string Str(const std::string& name)
    {
        std::string s;
        interpreter.GetStringVar(interpreter.Globals, name, s);
        return s;
    }
    TVar* Global(const std::string& name) { return FindVar(interpreter.Globals, name); }
    std::vector<std::string> Texts() const;  // message texts shown, in order

    RecordingSink sink;
    ScriptProgram program{sink};
    TCInterpreterEx& interpreter = program.interpreter();
    bool prechecked = false;
    std::string error;  // run-time error text, "" when none
    std::vector<std::string> hostCalls;
};

}  // namespace kobold::script::test
