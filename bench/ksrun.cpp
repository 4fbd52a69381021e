// Runs the "main" of an install script file with no host functions: the
// interpreter alone, for comparing whole commands.
//
//   ksrun SCRIPT
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"
#include "installer/script/TCInterpreterEx.h"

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
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    ConsoleSink sink;
    try {
        TokenList tokens = Tokenize(lines);
        SyntaxTree tree;
        Parser parser(tokens, tree, sink);
        if (!parser.ParseProgram()) return 1;
        TCInterpreterEx interpreter(sink);
        interpreter.PrepareProgram(parser.ProgramRoot());
        if (!interpreter.PreCheck()) return 1;
        const TNode* main = interpreter.FindFunctionNode("main");
        if (!main) return 1;
        VarList empty;
        interpreter.CallFunction(*main, empty);
        if (const TVar* result = FindVar(interpreter.Globals, "result")) std::cout << result->single.i << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
