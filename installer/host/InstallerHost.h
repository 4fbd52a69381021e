#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "installer/host/HostUi.h"
#include "installer/host/TXML.h"
#include "installer/host/UninstallData.h"
#include "installer/host/ValueFunctions.h"
#include "installer/script/ControlTable.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

// Declares the installer's constants and host functions to a script and
// carries out the calls, by exact name.
class InstallerHost {
public:
    InstallerHost(const TXML& package, HostUi& ui);

    // The interpreter's two events.
    void Initialize(script::TCInterpreterEx& interpreter);
    std::optional<script::TVar> Execute(script::TCInterpreterEx& interpreter, const std::string& name,
                                        script::VarList& localstack);
    // Connects both events of `interpreter` to this host.
    void Attach(script::TCInterpreterEx& interpreter);

    UninstallData& uninstallData() { return uninstallData_; }
    script::ControlTable& controls() { return controls_; }

private:
    using Function = std::function<std::optional<script::TVar>(script::TCInterpreterEx&, script::VarList&)>;
    void AddValueFunctions();
    void AddPackageFunctions();

    const TXML& package_;
    HostUi& ui_;
    UninstallData uninstallData_;
    script::ControlTable controls_;
    LinearRandom random_;
    std::unordered_map<std::string, Function> functions_;
};

}  // namespace kobold::host
