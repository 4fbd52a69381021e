#pragma once

// The way into a call of a script function: its arguments bound in a frame of
// its own and its body evaluated. Inlined where evaluation calls it most.
#include "installer/script/FastPaths.h"
#include "installer/script/HotPath.h"

namespace kobold::script {

// Parameter i takes argument i, evaluated in the caller's frame. Arguments past
// the parameters are not evaluated; a parameter without an argument, or whose
// argument has no value, holds the empty value of its declared type.
template <typename PlaceOf>
KOBOLD_HOT inline void Evaluator::BindArguments(const TNode& callNode, const TFuncEntry* entry, Frame& callerFrame,
                                                PlaceOf placeOf)
{
    if (!entry) return;
    // A function node passed to start a function has no arguments.
    const TNode* argument = callNode.kind == tkFunction ? nullptr : callNode.child;
    for (int i = 0; i < entry->paramCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        TVar& bound = placeOf(entry->paramSlot[at]);
        std::int32_t number = 0;
        if (argument && ArithmeticFast(*argument, callerFrame, number)) {  // the common case of a number
            bound.type = tkInt;
            bound.isArray = false;
            bound.single.i = number;
            bound.present = true;
            argument = argument->next;
            continue;
        }
        if (const std::string* text = argument ? ReadStringFast(*argument, callerFrame) : nullptr) {  // and of a text
            bound.type = tkString;
            bound.isArray = false;
            bound.single.s = *text;
            bound.present = true;
            argument = argument->next;
            continue;
        }
        BindSlow(argument, entry->params[at].type, callerFrame, bound);  // the fast binds above could not decide
        if (argument) argument = argument->next;
    }
}

KOBOLD_HOT inline bool Evaluator::CallHere(const TNode& callNode, Frame& callerFrame, Value& out)
{
    Step(callNode);
    CallTarget& target = functions_.TargetOf(callNode);
    if (!target.scripted()) return CallHost(callNode, target, callerFrame, out);
    const TFuncEntry* entry = target.entry();
    // The records go back to the pool however the call ends.
    struct Lease {
        Evaluator& owner;
        CallTarget& target;
        TVar* records;
        const TNode* outerCall;
        KOBOLD_HOT ~Lease()
        {
            target.ReleaseRecords();
            owner.callRunning_ = outerCall;
        }
    };
    Lease lease{*this, target, target.AcquireRecords(), callRunning_};
    callRunning_ = &callNode;
    TVar* records = lease.records;
    BindArguments(callNode, entry, callerFrame, [records](std::int32_t slot) -> TVar& { return records[slot]; });
    Frame frame{nullptr, entry->node, records};
    return Eval(entry->body, frame, out);
}

}  // namespace kobold::script
