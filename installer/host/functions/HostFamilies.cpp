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

Result TextResult(std::string text)
{
    Result result(std::in_place);
    result->type = script::tkString;
    script::MoveCut(result->single.s, std::move(text));
    return result;
}

Result IntResult(std::int32_t value)
{
    Result result(std::in_place);
    result->single.i = value;
    return result;
}

Result BoolResult(std::uint8_t value)
{
    Result result(std::in_place);
    result->type = script::tkBool;
    result->single.b = value;
    return result;
}

}  // namespace kobold::host
