#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kobold::script {
class TCInterpreterEx;
}

namespace kobold::host {

// The host functions come in families, each in a file of its own (HostFamilies.h).
enum class HostFamily { Values, Package, Windows, System };

struct HostParameter {
    const char* name;
    std::int32_t type;
    // The text names a script function that the control's events call.
    bool handler = false;
};

struct HostFunctionDeclaration {
    const char* name;
    std::int32_t resultType;
    std::vector<HostParameter> parameters;
    HostFamily family;
    const char* meaning;  // one line for the authors' reference
    // Beyond the installer's original set: declared after it, so the
    // original functions keep their numbers.
    bool addition = false;
};

struct HostConstant {
    const char* name;
    std::int32_t value;
};

// The installer's constants and host functions in their declaration order.
// The order and the parameter names are part of the interface: the order
// numbers the functions for the interpreter, and a handler reads its
// arguments by their place in the row (HostArgs), named in the reference.
// The same table gives `kosp check` the functions' shapes and the reference
// (`kosp functions`) their lines.
const std::vector<HostConstant>& HostConstants();
const std::vector<HostFunctionDeclaration>& HostFunctions();

// Registers all of them with an interpreter (during its OnInitialize).
void DeclareHostFunctions(script::TCInterpreterEx& interpreter);

}  // namespace kobold::host
