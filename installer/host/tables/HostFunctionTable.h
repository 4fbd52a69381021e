#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "installer/host/tables/HostRows.h"

namespace kobold::script {
class TCInterpreterEx;
}

namespace kobold::host {

struct HostParameter {
    const char* name;
    std::int32_t type;
    // The text names a script function that the control's events call.
    bool handler = false;
};

// What a row declares, as the reference, `kosp check` and the interpreter read it.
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

// The installer's constants, and its host functions read from the families'
// rows in their declaration order (HostFunctionOrder.h). The parameter names
// are part of the interface, named in the reference. The same table gives
// `kosp check` the functions' shapes and the reference (`kosp functions`)
// their lines; a host binds the rows' handlers (HostFunctionSet).
const std::vector<HostConstant>& HostConstants();
const std::vector<HostFunctionDeclaration>& HostFunctions();

// The declaration of one row.
template <typename Row>
HostFunctionDeclaration DeclarationOf(HostFamily family)
{
    using Signature = RowSignature<Row>;
    HostFunctionDeclaration declared{Row::name.text.data(), Signature::resultType, {}, family, Row::meaning, IsAddition<Row>()};
    for (std::size_t i = 0; i < Signature::places; ++i)
        declared.parameters.push_back({Row::parameters[i], Signature::types[i], Signature::handlerNames[i]});
    return declared;
}

// Registers the constants and the functions, without handlers, with an
// interpreter (during its OnInitialize): a checker's view of a script.
void DeclareHostFunctions(script::TCInterpreterEx& interpreter);

}  // namespace kobold::host
