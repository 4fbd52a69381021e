// Any bytes as a saved uninstall record: read back what it asks to remove.
#include <cstdint>
#include <string_view>

#include "installer/uninstall/record/UninstallPlan.h"

using namespace kobold::host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto plan = ReadUninstallPlan(std::string_view(reinterpret_cast<const char*>(data), size));
    if (plan) (void)(plan->files.size() + plan->folders.size() + plan->registryKeys.size() + plan->otherLines.size());
    return 0;
}
