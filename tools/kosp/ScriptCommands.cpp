#include <QFile>
#include <iostream>
#include <optional>
#include <vector>

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/host/functions/FormerRuns.h"
#include "installer/package/PackageSeal.h"
#include "platform/FileDigest.h"
#include "installer/host/functions/InstallerHost.h"
#include "installer/host/functions/InstallerTexts.h"
#include "installer/host/system/InstallJournal.h"
#include "installer/package/ScriptText.h"
#include "platform/StopSignals.h"
#include "platform/Text1252.h"
#include "installer/script/ScriptProgram.h"
#include "installer/script/TokenKind.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/UnknownCalls.h"
#include "tools/kosp/Commands.h"
#include "tools/kosp/ConsoleHost.h"
#include "tools/kosp/Manifest.h"
#include "installer/script/EnglishLines.h"
#include "tools/kosp/check/NestingDepth.h"
#include "tools/kosp/check/ScriptChecker.h"
#include "tools/kosp/check/SourceColumns.h"
#include "tools/kosp/check/SourceShapes.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Collects messages instead of showing them, so `check` can print them as
// compiler-style lines.
struct QuietSink : MessageSink {
    void ShowMessage(const std::string&, const std::string& text) override { said = text; }
    std::string said;
};

// The script of a package (its "xml.program.text") or of a UTF-8 text file, as lines.
struct LoadedScript {
    package::TXML package;  // empty for a text file
    std::vector<std::string> lines;
};

// Why a script could not be loaded: `text`, and whether it names its own
// place already (FILE:LINE:COLUMN: ..., a character of the script).
struct LoadError {
    std::string text;
    bool placed = false;
};

std::optional<LoadError> LoadScript(const QString& source, LoadedScript& loaded)
{
    try {
        if (source.endsWith(QStringLiteral(".kosp"), Qt::CaseInsensitive)) {
            loaded.package.LoadFromFile(source.toStdString());
            if (!package::ReadSeal(loaded.package, platform::FileRangeDigest).fits())
                return LoadError{source.toStdString() + " was changed or damaged after it was built (its digest does not match); nothing was run"};
            auto lines = package::PackageScriptLines(loaded.package);
            if (!lines) return LoadError{source.toStdString() + " holds no script (" + std::string(package::ScriptPath) + ")"};
            loaded.lines = std::move(*lines);
            return std::nullopt;
        }
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return LoadError{"cannot read " + source.toStdString() + ": " + file.errorString().toStdString()};
        loaded.lines = package::SplitScriptLines(ScriptTo1252(file.readAll(), source));
        return std::nullopt;
    } catch (const std::exception& e) {
        const std::string text = e.what();  // a character of the script names its place: FILE:LINE:COLUMN: ...
        return LoadError{text, text.rfind(source.toStdString() + ":", 0) == 0};
    }
}

// For `run`: said as the tool's own message.
bool Load(const QString& source, LoadedScript& loaded)
{
    const auto error = LoadScript(source, loaded);
    if (error) std::cerr << "kosp: " << error->text << std::endl;
    return !error;
}

// For `check`: said as a compiler says it, at the file's start when the
// message has no place of its own.
bool LoadForCheck(const QString& source, LoadedScript& loaded)
{
    const auto error = LoadScript(source, loaded);
    if (error) std::cerr << (error->placed ? error->text : source.toStdString() + ":1:1: " + error->text) << std::endl;
    return !error;
}

// Prints FILE:LINE:COLUMN: lines as compilers do, the column counted as an
// editor counts it: in the line as written, at the token's first character.
struct Reporter {
    const QString& source;
    const LoadedScript& script;
    const TokenList* tokens = nullptr;  // once the script is scanned

    // The text of the token the installer placed at (line, column).
    std::string TokenAt(int line, int column) const
    {
        if (!tokens) return {};
        for (const TToken& token : tokens->tokens())
            if (token.line == line && token.column == column)
                return token.kind == tkStringLit ? "\"" + token.text + "\"" : token.text;
        return {};
    }

    void Say(int line, int column, const std::string& message, std::string token = {}) const
    {
        if (token.empty()) token = TokenAt(line, column);
        if (line >= 1 && static_cast<std::size_t>(line) <= script.lines.size())
            column = EditorColumn(script.lines[static_cast<std::size_t>(line - 1)], column, token);
        std::cerr << source.toStdString() << ":" << line << ":" << column << ": " << ConsoleText(message) << std::endl;
    }

    // A place found in the script as written.
    void At(const SourcePlace& place, const std::string& message) const
    {
        std::cerr << source.toStdString() << ":" << place.line << ":" << place.column << ": " << ConsoleText(message) << std::endl;
    }

    // An error in the installer's German, with an English hint where there is one.
    void Error(int line, int column, const std::string& message, const std::string& token = {}) const
    {
        const std::string hint = EnglishHint(message);
        std::string named = token;  // a scan error names its token in quotes: '#xyz'
        const auto open = message.find('\''), close = message.rfind('\'');
        if (named.empty() && open != std::string::npos && close > open) named = message.substr(open + 1, close - open - 1);
        Say(line, column, hint.empty() ? message : message + " (" + hint + ")", named);
    }
};

// The scan or parse error's own line: its first, without the box's caption.
std::string ErrorLine(const std::string& message)
{
    std::string text = message;
    const std::string intro = "Es ist ein Fehler aufgetreten:\r\r";
    if (text.rfind(intro, 0) == 0) text.erase(0, intro.size());
    return text.substr(0, text.find('\r'));
}

// Tokens and tree; false (with the reason printed) when the script does not parse.
// Two mistakes the installer reports far from where they are: a string left
// open (the rest of its line is dropped) and a '{' never closed (the parse
// runs to the script's end). They are said where they are.
bool Parse(const Reporter& report, const LoadedScript& script, ScriptProgram& program)
{
    const ScriptResult parsed = program.Parse(script.lines);
    if (parsed.ok()) return true;
    const bool atEnd = parsed.line <= 0;
    if (const auto quote = OpenString(script.lines); quote && (atEnd || quote->line <= parsed.line)) {
        report.At(*quote, "a string is not closed on its line (the installer drops the rest of the line, then says: " +
                              ErrorLine(parsed.message) + ")");
    } else if (const auto brace = atEnd ? UnclosedBrace(program.tokens().tokens(), script.lines) : std::nullopt) {
        report.At(*brace, "this '{' is not closed: a '}' is missing (the installer reads on to the end of the script, then says: " +
                              ErrorLine(parsed.message) + ")");
    } else {
        report.Error(parsed.line, parsed.column, ErrorLine(parsed.message));
    }
    return false;
}

// Every call of an unknown function, with its place (the installer stops at the first).
int ReportUnknownCalls(const Reporter& report, ScriptProgram& program)
{
    const std::vector<const TNode*> unknown = program.interpreter().UnknownCalls();
    for (const TNode* call : unknown) report.Error(call->line, call->column, UnknownCallText(call->text), call->text);
    return static_cast<int>(unknown.size());
}

// What the run would refuse beyond unknown calls: more functions than the
// interpreter holds (said at the last function, which is one too many), and
// a body nested deeper than a run may go (said where the run would stop).
int ReportLimits(const Reporter& report, ScriptProgram& program, const std::string& preCheck)
{
    static_assert(RunNestingLimit == TCInterpreterEx::MaxEvaluationDepth);
    int errors = 0;
    const TNode* last = nullptr;
    for (const TNode* item = program.root() ? program.root()->child : nullptr; item; item = item->next) {
        if (item->kind != tkFunction) continue;
        last = item;
        const TNode* body = item->child;
        while (body && body->kind != tkBlock) body = body->next;
        if (const TNode* deep = body ? TooDeepNode(*body) : nullptr) {
            report.Error(deep->line, deep->column, runtime::TooDeep);
            ++errors;
        }
    }
    if (preCheck.rfind("Zu viele Funktionen", 0) == 0) {
        report.Error(last ? last->line : 1, last ? last->column : 1, preCheck);
        ++errors;
    }
    return errors;
}

// The pitfalls the installer would run into without a word; how many.
int ReportWarnings(const Reporter& report, ScriptProgram& program)
{
    const Findings findings = CheckScript(*program.root(), program.tokens());
    for (const Finding& finding : findings)
        report.Say(finding.line, finding.column, "warning: " + finding.text + " (hint: " + finding.hint + ")");
    if (program.interpreter().FindFunctionNode("main")) return static_cast<int>(findings.size());
    std::cerr << report.source.toStdString() << ": warning: no function main, the installer would end at once" << std::endl;
    return static_cast<int>(findings.size()) + 1;
}

// Asked on the console; no answer (standard input at its end) is Yes.
bool AskUndo(const char* question)
{
    std::cout << "[Frage] " << question << " (Y/n) " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        std::cout << std::endl;
        return true;
    }
    return answer.empty() || (answer[0] != 'n' && answer[0] != 'N');
}

void Undone(host::InstallJournal& journal, host::ActionLog& log)
{
    for (const QString& line : journal.Undo()) {
        std::cout << "undone: " << line.toStdString() << "\n";
        log.Line("undone: " + platform::ToScriptText(line));
    }
}

// The last line of the log, and the run's code.
int Ended(host::ActionLog& log, int code)
{
    log.Line("ends: exit code " + std::to_string(code));
    return code;
}

}  // namespace

int Check(const QString& source, bool strict)
{
    LoadedScript script;
    QuietSink quiet;
    ScriptProgram program(quiet);
    Reporter report{source, script, &program.tokens()};
    if (!LoadForCheck(source, script) || !Parse(report, script, program)) return CheckErrors;
    program.interpreter().OnInitialize = [](TCInterpreterEx& sender) { host::DeclareHostFunctions(sender); };
    program.Prepare();  // its pre-check stops at the first unknown call; all of them are reported here
    const int errors = ReportUnknownCalls(report, program) + ReportLimits(report, program, quiet.said);
    const int warnings = ReportWarnings(report, program);
    if (errors) return CheckErrors;
    if (warnings) return strict ? CheckErrors : CheckWarnings;
    return 0;
}

int Run(const QString& source, const host::RunOptions& options)
{
    LoadedScript script;
    ConsoleHost console;
    ScriptProgram program(console);
    const Reporter report{source, script, &program.tokens()};
    if (!Load(source, script) || !Parse(report, script, program)) return 1;
    // The package's language, as the setup takes it (a text file names none).
    if (const auto language = host::LanguageOfText(script.package.GetString(script.package.Root(), "xml.language")))
        host::SetInstallerLanguage(*language);
    host::InstallerHost installer(script.package, console,
                                  {host::HostFamily::Values, host::HostFamily::Package, host::HostFamily::System});
    installer.Attach(program.interpreter());
    installer.SetOptions(options);
    console.unattended = options.unattended;
    if (QString why; !installer.OpenLog(why)) {
        std::cerr << "kosp: the log cannot be written: " << why.toStdString() << std::endl;
        return 1;
    }
    host::ActionLog& log = installer.log();
    log.Line("begins: " + platform::ToScriptText(source) + (options.unattended ? " (unattended)" : ""));
    const ScriptResult result = program.Prepare();
    if (result.outcome == ScriptOutcome::PreCheckFailed) return Ended(log, 1);
    host::InstallJournal journal(host::InstallJournal::PathFor(source));
    QString reason;
    const platform::HeldLock::State claim = journal.Claim(reason);
    if (claim == platform::HeldLock::State::Busy) {  // its journal is alive, not unfinished
        std::cerr << "kosp: another run of this script is changing the system; start it again when that one has ended" << std::endl;
        log.Line("another run of this script is running");
        return Ended(log, AnotherRunAlive);
    }
    bool kept = claim == platform::HeldLock::State::Held;  // a journal of an earlier run is never dropped
    if (kept && (journal.Exists() || !journal.SetAsideJournals().empty())) {
        if (AskUndo("An earlier run of this script did not end. Undo its changes?")) {
            for (const QString& line : host::UndoFormerRuns(journal)) {
                std::cout << "undone: " << line.toStdString() << "\n";
                log.Line("undone: " + platform::ToScriptText(line));
            }
        } else if (journal.Exists()) {
            kept = journal.SetAside(reason);
        }
    }
    if (kept && journal.Begin(reason)) installer.SetJournal(&journal);
    else std::cerr << "kosp: this run cannot be undone: " << reason.toStdString() << std::endl;
    platform::CatchStopSignals();  // Ctrl+C stops the run and undoes it
    const ScriptResult run = program.RunMain();
    program.interpreter().ReleaseGlobals();  // first: a run that ended for want of memory gives it back
    if (installer.cancelled()) {
        std::cerr << "kosp: the run was stopped; its changes are undone" << std::endl;
        log.Line("cancelled by a signal");
        Undone(journal, log);
        return Ended(log, RunCancelled);
    }
    if (const auto code = installer.exitCode()) {  // exitSetup
        journal.Finish();
        return Ended(log, *code);
    }
    if (run.outcome == ScriptOutcome::RuntimeError) {
        console.ShowMessage("Fehler", run.message);
        if (host::CurrentInstallerLanguage() == host::InstallerLanguage::English)
            if (const std::string english = EnglishRuntimeLine(run.message); !english.empty()) std::cout << english << "\n";
        log.Line("run-time error: " + run.message);
        if (!journal.HasChanges()) {
            journal.Finish();
        } else if (AskUndo("The run did not end. Undo its changes?")) {
            Undone(journal, log);
        } else if (const auto record = host::KeepAsRecord(journal, installer.uninstallData(), reason)) {
            std::cout << "kept; what the run made is listed in " << record->toStdString() << " (kosp uninstall it to remove it)\n";
            log.Line("kept, recorded in " + platform::ToScriptText(*record));
        } else {
            std::cerr << "kosp: the run's record could not be saved (" << reason.toStdString() << "); its journal is kept\n";
        }
        return Ended(log, 1);
    }
    journal.Finish();
    return Ended(log, 0);
}

}  // namespace kobold::kosp
