/*
 * Sends each host function family to the function that binds its handlers, with the window
 * family's adder passed in by the caller so that this code does not depend on the window library.
 */
#include "installer/host/functions/HostFamilies.h"

#include <stdexcept>

namespace kobold::host {

void AddFamily(HostFamily family, HostFunctionSet& set, HostContext& context, FamilyAdder windows)
{
    switch (family) {
    case HostFamily::Values: AddValueFunctions(set, context); break;
    case HostFamily::Package: AddPackageFunctions(set, context); break;
    case HostFamily::Windows:
        if (!windows) throw std::logic_error("the window family needs its library");
        windows(set, context);
        break;
    case HostFamily::System: AddSystemFunctions(set, context); break;
    }
}

}  // namespace kobold::host
