#pragma once

#include <initializer_list>
#include <optional>

#include "installer/host/HostFamilies.h"
#include "installer/host/HostFunctionSet.h"
#include "installer/host/HostUi.h"
#include "installer/host/ValueFunctions.h"
#include "installer/host/system/UninstallData.h"
#include "installer/package/TXML.h"
#include "installer/script/ControlTable.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

// Declares the installer's constants and host functions to a script and
// carries out the calls, found by the number the interpreter gives.
class InstallerHost {
public:
    InstallerHost(const TXML& package, HostUi& ui,
                  std::initializer_list<HostFamily> families = {HostFamily::Values, HostFamily::Package,
                                                                HostFamily::Windows, HostFamily::System});
    InstallerHost(const InstallerHost&) = delete;
    InstallerHost& operator=(const InstallerHost&) = delete;

    // The interpreter's two events.
    void Initialize(script::TCInterpreterEx& interpreter);
    std::optional<script::TVar> Execute(script::TCInterpreterEx& interpreter, int hostNumber,
                                        script::VarList& localstack);
    // Connects both events of `interpreter` to this host.
    void Attach(script::TCInterpreterEx& interpreter);

    const HostFunctionSet& functions() const { return functions_; }
    UninstallData& uninstallData() { return uninstallData_; }
    script::ControlTable& controls() { return controls_; }

private:
    HostUi& ui_;
    UninstallData uninstallData_;
    script::ControlTable controls_;
    LinearRandom random_;
    HostContext context_;
    HostFunctionSet functions_;
};

}  // namespace kobold::host
