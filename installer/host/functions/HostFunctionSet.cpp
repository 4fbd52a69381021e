#include "installer/host/functions/HostFunctionSet.h"

#include <stdexcept>
#include <string>

#include "installer/host/functions/ActionLog.h"
#include "installer/host/tables/HostFunctionTable.h"
#include "installer/package/TXML.h"
#include "installer/script/RuntimeError.h"

namespace kobold::host {

HostFunctionSet::HostFunctionSet() : handlers_(HostFunctions().size()) {}

void HostFunctionSet::Add(std::string_view name, Handler handler)
{
    const auto& declared = HostFunctions();
    for (std::size_t i = 0; i < declared.size(); ++i) {
        if (name != declared[i].name) continue;
        if (handlers_[i]) throw std::logic_error("host function " + std::string(name) + " has two handlers");
        handlers_[i] = std::move(handler);
        return;
    }
    throw std::logic_error("host function " + std::string(name) + " is not declared");
}

void HostFunctionSet::Attach(script::TCInterpreterEx& interpreter, Missing missing)
{
    interpreter_ = &interpreter;
    missing_ = std::move(missing);
    interpreter.SetHost(*this);
}

HostFunctionSet::Result HostFunctionSet::Carry(const Handler& handler, const script::HostArgs& args)
{
    // A package another program changes under a run is the script's error, not the end of the program.
    try {
        return handler(args);
    } catch (const package::PackageError& e) {
        script::Raise(e.what());
    }
}

// An unknown name (no host number) has no handler and no value.
HostFunctionSet::Result HostFunctionSet::ExecuteHostFunction(const script::TFuncEntry& function, script::VarList& frame)
{
    if (const Handler* handler = Find(function.hostNumber)) {
        const script::HostArgs args(*interpreter_, frame);
        if (!log_) return Carry(*handler, args);
        const HostFunctionDeclaration& declared = HostFunctions()[static_cast<std::size_t>(function.hostNumber)];
        if (!ActionLog::Logs(declared)) return Carry(*handler, args);
        const std::string call = ActionLog::Call(declared, args);
        try {
            Result result = Carry(*handler, args);
            log_->Line(call + (result ? " -> " + ActionLog::Value(*result) : std::string(" ok")));
            return result;
        } catch (const script::ScriptRuntimeError& e) {
            log_->Line(call + (std::string_view(declared.name) == "exitSetup" ? " ends the run" : " failed: " + std::string(e.what())));
            throw;
        }
    }
    if (function.hostNumber >= 0 && function.hostNumber < size() && missing_) missing_(function.name);
    return std::nullopt;
}

const HostFunctionSet::Handler* HostFunctionSet::Find(int index) const
{
    if (index < 0 || index >= size()) return nullptr;
    const Handler& handler = handlers_[static_cast<std::size_t>(index)];
    return handler ? &handler : nullptr;
}

}  // namespace kobold::host
