// Runs the "main" of an install script file with no host functions: the
// interpreter alone, for comparing whole commands.
//
//   ksrun SCRIPT
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "installer/script/ScriptProgram.h"

using namespace kobold::script;

namespace {
struct ConsoleSink : MessageSink {
    void ShowMessage(const std::string& caption, const std::string& text) override
    {
        std::cerr << "[" << caption << "] " << text << "\n";
    }
};
}  // namespace

int main(int argc, char** argv)
{
    // A wrong call or an unreadable file exits with 2, a script that fails to run with 1, so a
    // comparing caller can tell them apart.
    if (argc != 2) {
        std::cerr << "usage: ksrun SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "ksrun: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The stream is binary and getline cuts only at the newline, so a CRLF file would
        // otherwise hand the interpreter lines ending in a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ConsoleSink sink;
    ScriptProgram program(sink);
    const ScriptResult result = program.Run(lines);
    if (!result.ok()) {
        if (!result.message.empty()) std::cerr << result.message << "\n";
        return 1;
    }
    // A script without a global named "result" prints nothing and still exits with 0.
    if (const TVar* value = FindVar(program.interpreter().Globals, "result")) std::cout << value->single.i << "\n";
    return 0;
}
