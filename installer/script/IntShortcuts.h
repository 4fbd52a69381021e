#pragma once

// Statements on ints done at once: an assignment, a compound assignment or a
// step whose target is an int variable or an element of an int array and
// whose value is an int leaf or one operator on two (IntPure). They read
// nothing but variables before they store, so when one cannot decide it
// answers "not here" and the general way evaluates the statement from the
// start, with its messages and errors.
#include "installer/script/HotPath.h"
#include "installer/script/Leaves.h"

namespace kobold::script {

KOBOLD_HOT inline bool TCInterpreterEx::AssignInt(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    std::int32_t value = 0;
    if (!target || !target->next || !IntPure(*target->next, frame, value)) return false;
    TVar* var = Lookup(frame, *target);
    if (!var) return false;
    if (!target->child) {
        if (var->isArray) return false;
        if (var->type != tkInt) {
            var->single = Element{};
            var->type = tkInt;
        }
        var->single.i = value;
        return true;
    }
    std::int32_t index = 0;
    std::size_t at = 0;
    if (!var->isArray || var->type != tkInt || !IntPure(*target->child, frame, index) || !var->IntPlace(index, at))
        return false;
    var->ints[at] = value;
    return true;
}

KOBOLD_HOT inline bool TCInterpreterEx::CompoundInt(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target || target->child || !target->next) return false;
    TVar* var = Lookup(frame, *target);
    std::int32_t value = 0;
    if (!var || var->isArray || var->type != tkInt || !IntPure(*target->next, frame, value)) return false;
    var->single.i = IntArithmetic(node.kind, var->single.i, value, node);
    return true;
}

KOBOLD_HOT inline bool TCInterpreterEx::StepInt(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target || target->child) return false;
    TVar* var = Lookup(frame, *target);
    if (!var || var->isArray || var->type != tkInt) return false;
    var->single.i = IntArithmetic(tkPlus, var->single.i, node.kind == tkIncrement ? 1 : -1, node);
    return true;
}

}  // namespace kobold::script
