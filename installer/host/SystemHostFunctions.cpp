#include "installer/host/HostFamilies.h"

namespace kobold::host {

void AddSystemFunctions(HostFunctionSet& set, HostContext& context)
{
    // Files, folders and settings are still to come; until then each says so.
    static const char* const names[] = {
        "getStartmenuItems", "getProgramFilesDir", "getStartmenuDir", "getDesktopDir", "directoryExists",
        "extractFileDrive", "writeRegistryString", "installFile", "createLink",
        "addToUninstallData", "shellExecute", "saveUninstallData",
    };
    for (const char* name : names) set.Add(name, NotYetAvailable(context, name));
}

}  // namespace kobold::host
