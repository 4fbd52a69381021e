#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kobold::script {
class TCInterpreterEx;
}

namespace kobold::host {

struct HostParameter {
    const char* name;
    std::int32_t type;
};

struct HostFunctionDeclaration {
    const char* name;
    std::int32_t resultType;
    std::vector<HostParameter> parameters;
};

struct HostConstant {
    const char* name;
    std::int32_t value;
};

// The installer's constants and host functions in their declaration order.
// The parameter names are part of the interface: hosts read arguments by them.
const std::vector<HostConstant>& HostConstants();
const std::vector<HostFunctionDeclaration>& HostFunctions();

// Registers all of them with an interpreter (during its OnInitialize).
void DeclareHostFunctions(script::TCInterpreterEx& interpreter);

}  // namespace kobold::host
