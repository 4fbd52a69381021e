#include "tests/installer/script/ScriptRun.h"

#include "installer/script/NodeShape.h"

namespace kobold::script::test {

namespace {
TParamDesc Param(const std::string& name, std::int32_t type)
{
    TParamDesc desc;
    TCInterpreterEx::SetParamDesc(name, type, desc);
    return desc;
}
}  // namespace

ScriptRun::ScriptRun(const std::string& source, bool runMain, bool generalRulesOnly)
{
    interpreter.OnInitialize = [](TCInterpreterEx& sender) {
        sender.RegisterConstant("KONST", 42);
        sender.RegisterHostFunction("hostEcho", tkString, {Param("s", tkString)});
        sender.RegisterHostFunction("hostSum", tkInt, {Param("a", tkInt), Param("b", tkInt)});
        sender.RegisterHostFunction("hostCount", tkVoid, {});
        sender.RegisterHostFunction("noParams", tkVoid, {});
        sender.RegisterHostFunction("readGlobal", tkInt, {Param("name", tkString)});
    };
    interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx& sender, const TFuncEntry& function,
                                                 VarList& frame) -> std::optional<TVar> {
        const std::string& name = function.name;
        hostCalls.push_back(name);
        if (name == "hostEcho") {
            std::string s;
            sender.GetStringVar(frame, "s", s);
            return NewStringData("echo:" + s);
        }
        if (name == "hostSum") return NewIntData(sender.GetIntVar(frame, "a") + sender.GetIntVar(frame, "b"));
        if (name == "readGlobal") {
            std::string global;
            sender.GetStringVar(frame, "name", global);
            return NewIntData(sender.GetIntVar(frame, global));
        }
        return std::nullopt;
    };
    const ScriptResult parsed = program.Parse(Lines(source));
    if (!parsed.ok()) {
        const std::string intro = "Es ist ein Fehler aufgetreten:\r\r";
        const std::string shown = sink.messages.empty() ? parsed.message : sink.messages.back().second;
        error = "parse: " + (shown.rfind(intro, 0) == 0 ? shown.substr(intro.size()) : shown);
        return;
    }
    prechecked = program.Prepare().ok();
    if (!prechecked || !runMain) return;
    if (generalRulesOnly) ForgetShapes(program.root());
    const ScriptResult run = program.RunMain();
    if (run.outcome == ScriptOutcome::RuntimeError) error = run.message;
}

std::vector<std::string> ScriptRun::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& [caption, text] : sink.messages) texts.push_back(text);
    return texts;
}

}  // namespace kobold::script::test
