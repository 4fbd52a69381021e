#include "installer/host/functions/HostFamilies.h"
#include "installer/host/tables/PackageRows.h"
#include "installer/script/RuntimeError.h"

namespace kobold::host {

using namespace kobold::script;

namespace {

// A bad index in a path ends the run with the reason, like any run-time error.
template <typename Query>
auto Guarded(Query query)
{
    try {
        return query();
    } catch (const package::PathError& e) {
        Raise(e.what());
    }
}
}  // namespace

std::string fn::getStringFromXML::Run(HostContext& context, const std::string& s1)
{
    const package::TXML& package = context.package;
    return Guarded([&] { return package.GetString(package.Root(), s1); });
}

// A path that names nothing has the size -1, so a script can tell it from an empty value.
std::int32_t fn::getFileSizeFromXML::Run(HostContext& context, const std::string& s1)
{
    const package::TXML& package = context.package;
    const auto value = Guarded([&] { return package.FindValue(package.Root(), s1); });
    return value ? static_cast<std::int32_t>(value->size()) : -1;
}

std::int32_t fn::getTokenNumber::Run(HostContext& context, const std::string& s1)
{
    const package::TXML& package = context.package;
    return Guarded([&] { return package.CountElements(package.Root(), s1); });
}

void AddPackageFunctions(HostFunctionSet& set, HostContext& context) { set.Bind<PackageFamily>(context); }

}  // namespace kobold::host
