#include "tests/installer/script/ScriptRun.h"

namespace kobold::script::test {

namespace {
TParamDesc Param(const std::string& name, std::int32_t type)
{
    TParamDesc desc;
    TCInterpreterEx::SetParamDesc(name, type, desc);
    return desc;
}
}  // namespace

ScriptRun::ScriptRun(const std::string& source, bool runMain)
{
    ParseSource(source, parsed);
    if (!parsed.ok) {
        error = "parse: " + parsed.report;
        return;
    }
    interpreter.OnInitialize = [](TCInterpreterEx& sender) {
        sender.RegisterConstant("KONST", 42);
        sender.RegisterHostFunction("hostEcho", tkString, {Param("s", tkString)});
        sender.RegisterHostFunction("hostSum", tkInt, {Param("a", tkInt), Param("b", tkInt)});
        sender.RegisterHostFunction("hostCount", tkVoid, {});
        sender.RegisterHostFunction("noParams", tkVoid, {});
        sender.RegisterHostFunction("readGlobal", tkInt, {Param("name", tkString)});
    };
    interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx& sender, const std::string& name,
                                                 VarList& frame) -> std::optional<TVar> {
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
    interpreter.PrepareProgram(parsed.root);
    prechecked = interpreter.PreCheck();
    if (!prechecked || !runMain) return;
    const TNode* main = interpreter.FindFunctionNode("main");
    if (!main) return;
    VarList empty;
    try {
        interpreter.CallFunction(*main, empty);
    } catch (const ScriptRuntimeError& e) {
        error = e.what();
    }
}

std::vector<std::string> ScriptRun::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& [caption, text] : sink.messages) texts.push_back(text);
    return texts;
}

}  // namespace kobold::script::test
