#pragma once

#include "installer/host/functions/HostFamilies.h"

namespace kobold::host {

// Windows and controls built by the script (kobold_installer_windows, which
// needs the toolkit's widgets): a program that shows script windows passes
// this to its InstallerHost.
void AddWindowFunctions(HostFunctionSet& set, HostContext& context);

}  // namespace kobold::host
