#include "installer/host/functions/HostFamilies.h"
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

void AddPackageFunctions(HostFunctionSet& set, HostContext& context)
{
    const package::TXML& package = context.package;
    set.Add("getStringFromXML", [&package](const HostArgs& a) -> Result {
        const std::string path = a.Text(0);
        return TextResult(Guarded([&] { return package.GetString(package.Root(), path); }));
    });
    // A path that names nothing has the size -1, so a script can tell it from an empty value.
    set.Add("getFileSizeFromXML", [&package](const HostArgs& a) -> Result {
        const std::string path = a.Text(0);
        const auto value = Guarded([&] { return package.FindValue(package.Root(), path); });
        return IntResult(value ? static_cast<std::int32_t>(value->size()) : -1);
    });
    set.Add("getTokenNumber", [&package](const HostArgs& a) -> Result {
        const std::string path = a.Text(0);
        return IntResult(Guarded([&] { return package.CountElements(package.Root(), path); }));
    });
}

}  // namespace kobold::host
