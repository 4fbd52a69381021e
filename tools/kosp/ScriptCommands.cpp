#include <QFile>
#include <iostream>
#include <vector>

#include "installer/host/HostFunctionTable.h"
#include "installer/host/InstallerHost.h"
#include "installer/host/ScriptText.h"
#include "installer/script/Parser.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/Scanner.h"
#include "tools/kosp/Commands.h"
#include "tools/kosp/ConsoleHost.h"
#include "tools/kosp/Manifest.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Collects messages instead of showing them, so `check` can print them as
// compiler-style lines.
struct QuietSink : MessageSink {
    void ShowMessage(const std::string&, const std::string&) override {}
};

// The script of a package (its "xml.program.text") or of a UTF-8 text file,
// tokenized and parsed.
struct LoadedScript {
    host::TXML package;  // empty for a text file
    std::vector<std::string> lines;
    TokenList tokens;
    SyntaxTree tree;
    TNode* root = nullptr;
};

bool Load(const QString& source, LoadedScript& loaded)
{
    try {
        if (source.endsWith(QStringLiteral(".kosp"), Qt::CaseInsensitive)) {
            loaded.package.LoadFromFile(source.toStdString());
            const auto text = loaded.package.FindValue(loaded.package.Root(), host::ScriptPath);
            if (!text) {
                std::cerr << "kosp: " << source.toStdString() << " holds no script (xml.program.text)" << std::endl;
                return false;
            }
            loaded.lines = host::SplitScriptLines(*text);
            return true;
        }
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << "kosp: cannot read " << source.toStdString() << ": " << file.errorString().toStdString()
                      << std::endl;
            return false;
        }
        loaded.lines = host::SplitScriptLines(ScriptTo1252(file.readAll(), source));
        return true;
    } catch (const std::exception& e) {
        std::cerr << "kosp: " << e.what() << std::endl;
        return false;
    }
}

void Report(const QString& source, int line, int column, const std::string& message)
{
    std::cerr << source.toStdString() << ":" << line << ":" << column << ": " << ConsoleText(message) << std::endl;
}

// Tokens and tree; false (with the reason printed) when the script does not parse.
bool Parse(const QString& source, LoadedScript& script)
{
    try {
        script.tokens = Tokenize(script.lines);
    } catch (const ScanError& e) {
        Report(source, e.line, e.column, e.what());
        return false;
    }
    QuietSink quiet;
    Parser parser(script.tokens, script.tree, quiet);
    if (parser.ParseProgram()) {
        script.root = parser.ProgramRoot();
        return true;
    }
    const TToken& at = script.tokens[static_cast<std::size_t>(std::max(0L, parser.ErrorPos()))];
    const std::string& text = parser.ErrorText();
    Report(source, at.line, at.column, text.substr(0, text.find('\r')));
    return false;
}

bool LoadAndParse(const QString& source, LoadedScript& script) { return Load(source, script) && Parse(source, script); }

}  // namespace

int Check(const QString& source)
{
    LoadedScript script;
    if (!LoadAndParse(source, script)) return 1;
    QuietSink quiet;
    TCInterpreterEx interpreter(quiet);
    interpreter.OnInitialize = [](TCInterpreterEx& sender) { host::DeclareHostFunctions(sender); };
    interpreter.PrepareProgram(script.root);
    // Every unknown call, with its place (the installer stops at the first).
    int unknown = 0;
    std::vector<const TNode*> pending{script.root};
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        if (node->kind == tkCall && interpreter.FindFunction(node->text) == 0) {
            Report(source, node->line, node->column, "Funktion " + node->text + " nicht gefunden!");
            ++unknown;
        }
        if (node->next) pending.push_back(node->next);
        if (node->child) pending.push_back(node->child);
    }
    if (unknown) return 1;
    if (!interpreter.FindFunctionNode("main"))
        std::cerr << source.toStdString() << ": warning: no function main, the installer would end at once" << std::endl;
    return 0;
}

int Run(const QString& source)
{
    LoadedScript script;
    if (!LoadAndParse(source, script)) return 1;
    ConsoleHost console;
    TCInterpreterEx interpreter(console);
    host::InstallerHost installer(script.package, console);
    installer.Attach(interpreter);
    interpreter.PrepareProgram(script.root);
    if (!interpreter.PreCheck()) return 1;
    const TNode* main = interpreter.FindFunctionNode("main");
    if (!main) return 0;
    VarList noFrame;
    try {
        interpreter.CallFunction(*main, noFrame);
    } catch (const ScriptRuntimeError& e) {
        console.ShowMessage("Fehler", e.what());
        return 1;
    }
    interpreter.ReleaseGlobals();
    return 0;
}

}  // namespace kobold::kosp
