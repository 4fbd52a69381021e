#include "installer/host/functions/InstallerHost.h"

#include "installer/host/tables/HostFunctionTable.h"

namespace kobold::host {

using namespace kobold::script;

InstallerHost::InstallerHost(const package::TXML& package, HostUi& ui, std::initializer_list<HostFamily> families,
                             FamilyAdder windows)
    : ui_(ui), context_{package, ui, uninstallData_, controls_, random_}
{
    for (const HostFamily family : families) AddFamily(family, functions_, context_, windows);
}

void InstallerHost::Attach(TCInterpreterEx& interpreter)
{
    interpreter.OnInitialize = [](TCInterpreterEx& sender) { DeclareHostFunctions(sender); };
    // A family this host left out (the console has no windows) says so.
    functions_.Attach(interpreter, [this](std::string_view name) { ui_.NotAvailable(std::string(name)); });
}

bool InstallerHost::OpenLog(QString& why)
{
    if (context_.options.logFile.empty()) return true;
    if (!log_.Open(QFile::decodeName(QByteArray::fromStdString(context_.options.logFile)), why)) return false;
    functions_.SetLog(&log_);
    return true;
}

}  // namespace kobold::host
