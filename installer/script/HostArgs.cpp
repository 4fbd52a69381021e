/*
 * Converts a bound argument to the type a handler asks for, going by the type the variable holds.
 */
#include "installer/script/HostArgs.h"

#include "installer/script/VariableStore.h"

namespace kobold::script {

namespace {
// TextRef returns a reference, so the empty text has to outlive the call.
const std::string NoText;
}

const std::string& HostArgs::TextRef(int k, int index) const
{
    const TVar& var = Var(k);
    if (var.type != tkString) return NoText;
    return var.isArray ? var.strings[PlaceOf(var, index)] : var.single.s;
}

std::int32_t HostArgs::Int(int k) const
{
    const TVar& var = Var(k);
    if (!var.isArray) return var.type == tkInt ? var.single.i : (var.type == tkBool ? var.single.b : 0);
    // Here -1 lands on element 0, whereas IntLeaf refuses it as the whole array.
    const std::size_t at = PlaceOf(var, -1);
    return var.type == tkInt ? var.ints[at] : (var.type == tkBool ? var.bools[at] : 0);
}

bool HostArgs::Bool(int k) const
{
    const TVar& var = Var(k);
    return FirstByte(ElementAt(var, -1), var.type) != 0;
}

}  // namespace kobold::script
