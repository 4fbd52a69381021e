#include "installer/host/functions/InstallerHost.h"

#include <chrono>

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/script/RuntimeError.h"
#include "platform/StopSignals.h"

namespace kobold::host {

using namespace kobold::script;

InstallerHost::InstallerHost(const package::TXML& package, HostUi& ui, std::initializer_list<HostFamily> families,
                             FamilyAdder windows)
    : ui_(ui), context_{package, ui, uninstallData_, controls_, random_}
{
    context_.log = &log_;
    for (const HostFamily family : families) AddFamily(family, functions_, context_, windows);
    // A stop signal is a Cancel, heard wherever the run lets its windows paint.
    context_.keepAlive = [this, paint = std::move(context_.keepAlive)] {
        if (platform::StopRequested()) {
            context_.cancelled = true;
            Raise("Installation abgebrochen");
        }
        if (paint) paint();
    };
}

void InstallerHost::Attach(TCInterpreterEx& interpreter)
{
    interpreter.OnInitialize = [this](TCInterpreterEx& sender) { functions_.Declare(sender); };
    // A family this host left out (the console has no windows) says so.
    functions_.SetMissing([this](std::string_view name) { ui_.NotAvailable(std::string(name)); });
    // A loop that calls no host function still paints and hears a Cancel,
    // some thirty times a second.
    interpreter.SetInterruption([this, last = std::chrono::steady_clock::time_point()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now - last < std::chrono::milliseconds(30) && !platform::StopRequested()) return;
        last = now;
        context_.keepAlive();
    });
}

bool InstallerHost::OpenLog(QString& why)
{
    if (context_.options.logFile.empty()) return true;
    if (!log_.Open(QFile::decodeName(QByteArray::fromStdString(context_.options.logFile)), why)) return false;
    functions_.SetLog(&log_);
    return true;
}

}  // namespace kobold::host
