#include "installer/host/InstallerHost.h"

#include "installer/host/HostFunctionTable.h"

namespace kobold::host {

using namespace kobold::script;

InstallerHost::InstallerHost(const package::TXML& package, HostUi& ui, std::initializer_list<HostFamily> families)
    : ui_(ui), context_{package, ui, uninstallData_, controls_, random_}
{
    for (const HostFamily family : families) AddFamily(family, functions_, context_);
}

void InstallerHost::Attach(TCInterpreterEx& interpreter)
{
    interpreter.OnInitialize = [](TCInterpreterEx& sender) { DeclareHostFunctions(sender); };
    // A family this host left out (the console has no windows) says so.
    functions_.Attach(interpreter, [this](std::string_view name) { ui_.NotAvailable(std::string(name)); });
}

}  // namespace kobold::host
