#include "installer/host/InstallerHost.h"

#include "installer/host/HostFunctionTable.h"

namespace kobold::host {

using namespace kobold::script;

InstallerHost::InstallerHost(const TXML& package, HostUi& ui, std::initializer_list<HostFamily> families)
    : ui_(ui), context_{package, ui, uninstallData_, controls_, random_}
{
    for (const HostFamily family : families) AddFamily(family, functions_, context_);
}

void InstallerHost::Attach(TCInterpreterEx& interpreter)
{
    interpreter.OnInitialize = [this](TCInterpreterEx& sender) { Initialize(sender); };
    interpreter.OnExecuteCustomFunction = [this](TCInterpreterEx& sender, const TFuncEntry& function,
                                                 VarList& frame) { return Execute(sender, function.hostNumber, frame); };
}

void InstallerHost::Initialize(TCInterpreterEx& interpreter) { DeclareHostFunctions(interpreter); }

// The functions were declared in the order of the declaration table, so the
// interpreter's number for a host function is its place in that table.
std::optional<TVar> InstallerHost::Execute(TCInterpreterEx& interpreter, int hostNumber, VarList& localstack)
{
    if (const HostFunctionSet::Handler* handler = functions_.Find(hostNumber)) return (*handler)(interpreter, localstack);
    // A family this host left out (the console has no windows).
    if (hostNumber >= 0 && hostNumber < functions_.size())
        ui_.NotAvailable(HostFunctions()[static_cast<std::size_t>(hostNumber)].name);
    return std::nullopt;
}

}  // namespace kobold::host
