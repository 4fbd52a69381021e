#include "installer/host/InstallerHost.h"

#include <QCryptographicHash>
#include <QThread>

#include "installer/host/HostFunctionTable.h"
#include "installer/script/RuntimeError.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

std::string Text(TCInterpreterEx& in, VarList& frame, const char* name)
{
    std::string value;
    in.GetStringVar(frame, name, value);
    return value;
}

std::string Md5Hex(const std::string& text)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Md5);
    return digest.toHex().toUpper().toStdString();
}

}  // namespace

InstallerHost::InstallerHost(const TXML& package, HostUi& ui) : package_(package), ui_(ui)
{
    AddValueFunctions();
    AddPackageFunctions();
}

void InstallerHost::Attach(TCInterpreterEx& interpreter)
{
    interpreter.OnInitialize = [this](TCInterpreterEx& sender) { Initialize(sender); };
    interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx& sender, const std::string& name, VarList& frame) {
        return Execute(sender, name, frame);
    };
}

void InstallerHost::Initialize(TCInterpreterEx& interpreter) { DeclareHostFunctions(interpreter); }

std::optional<TVar> InstallerHost::Execute(TCInterpreterEx& interpreter, const std::string& name, VarList& localstack)
{
    const auto function = functions_.find(name);
    if (function != functions_.end()) return function->second(interpreter, localstack);
    for (const HostFunctionDeclaration& declared : HostFunctions())
        if (name == declared.name) {
            ui_.NotAvailable(name);
            break;
        }
    return std::nullopt;  // an unknown name does nothing
}

void InstallerHost::AddValueFunctions()
{
    functions_["messageBox"] = [this](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        ui_.MessageBox(Text(in, f, "s1"));
        return std::nullopt;
    };
    functions_["askYesNo"] = [this](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewBoolData(ui_.AskYesNo(Text(in, f, "text")) ? 1 : 0);
    };
    functions_["inttostr"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewStringData(IntToStr(in.GetIntVar(f, "i1")));
    };
    functions_["chr"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewStringData(Chr(in.GetIntVar(f, "i1")));
    };
    functions_["MD5"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewStringData(Md5Hex(Text(in, f, "text")));
    };
    functions_["replace"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewStringData(ReplaceAll(Text(in, f, "s1"), Text(in, f, "s2"), Text(in, f, "s3")));
    };
    functions_["gettickcount"] = [](TCInterpreterEx&, VarList&) -> std::optional<TVar> {
        return NewIntData(TickCount());
    };
    functions_["random"] = [this](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        return NewIntData(random_.Next(in.GetIntVar(f, "i1")));
    };
    functions_["sleep"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        const std::int32_t wait = in.GetIntVar(f, "wait");
        if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
        return std::nullopt;
    };
    // The name is looked up among this call's arguments, then the globals.
    functions_["setArraySize"] = [](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        in.SetArraySize(f, Text(in, f, "name"), in.GetIntVar(f, "arraysize"));
        return std::nullopt;
    };
}

void InstallerHost::AddPackageFunctions()
{
    // A bad index in a path ends the run with the reason, like any run-time error.
    auto guarded = [](auto query) {
        try {
            return query();
        } catch (const PathError& e) {
            Raise(e.what());
        }
    };
    functions_["getStringFromXML"] = [this, guarded](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        const std::string path = Text(in, f, "s1");
        return NewStringData(guarded([&] { return package_.GetString(package_.Root(), path); }));
    };
    // A path that names nothing has the size -1, so a script can tell it from an empty value.
    functions_["getFileSizeFromXML"] = [this, guarded](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        const std::string path = Text(in, f, "s1");
        const auto value = guarded([&] { return package_.FindValue(package_.Root(), path); });
        return NewIntData(value ? static_cast<std::int32_t>(value->size()) : -1);
    };
    functions_["getTokenNumber"] = [this, guarded](TCInterpreterEx& in, VarList& f) -> std::optional<TVar> {
        const std::string path = Text(in, f, "s1");
        return NewIntData(guarded([&] { return package_.CountElements(package_.Root(), path); }));
    };
}

}  // namespace kobold::host
