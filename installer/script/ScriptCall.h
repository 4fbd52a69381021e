#pragma once

// The way into a call of a script function: its arguments bound in a frame of
// its own and its body evaluated. Inlined where evaluation calls it most.
#include "installer/script/Leaves.h"

namespace kobold::script {

// The empty value of a parameter of `type` that got none.
inline TVar DefaultValue(std::int32_t type)
{
    switch (type) {
    case tkBool: return NewBoolData(0);
    case tkString: return NewStringData("");
    default: return NewIntData(0);
    }
}

// Parameter i takes argument i, evaluated in the caller's frame. Arguments past
// the parameters are not evaluated; a parameter without an argument, or whose
// argument has no value, holds the empty value of its declared type.
template <typename PlaceOf>
[[gnu::always_inline]] inline void TCInterpreterEx::BindArguments(const TNode& callNode, const TFuncEntry* entry,
                                                                  Frame& callerFrame, PlaceOf placeOf)
{
    if (!entry) return;
    // A function node passed to start a function has no arguments.
    const TNode* argument = callNode.kind == tkFunction ? nullptr : callNode.child;
    for (int i = 0; i < entry->paramCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        TVar& bound = placeOf(entry->paramSlot[at]);
        std::int32_t number = 0;
        if (argument && IntPure(*argument, callerFrame, number)) {  // the common case of a number
            bound.type = tkInt;
            bound.isArray = false;
            bound.single.i = number;
            bound.present = true;
            argument = argument->next;
            continue;
        }
        if (const std::string* text = argument ? StringLeaf(*argument, callerFrame) : nullptr) {  // and of a text
            bound.type = tkString;
            bound.isArray = false;
            bound.single.s = *text;
            bound.present = true;
            argument = argument->next;
            continue;
        }
        Value value;
        const bool hasValue = argument && Eval(argument, callerFrame, value);
        if (argument) argument = argument->next;
        if (hasValue && !value.array) {  // the common case, a single value: no record built
            bound.type = value.type;
            bound.isArray = false;
            if (value.type == tkString) bound.single.s = std::move(value.s);
            else if (value.type == tkBool) bound.single.b = static_cast<std::uint8_t>(value.i);
            else bound.single.i = value.i;
        } else {
            TVar var = hasValue ? std::move(value).ToTVar() : DefaultValue(entry->params[at].type);
            var.name = std::move(bound.name);
            bound = std::move(var);
        }
        bound.present = true;
    }
}

[[gnu::always_inline]] inline bool TCInterpreterEx::CallHere(const TNode& callNode, Frame& callerFrame, Value& out)
{
    Step(callNode);
    CallTarget& target = TargetOf(callNode);
    if (!target.scripted()) return CallHost(callNode, target, callerFrame, out);
    const TFuncEntry* entry = target.entry();
    // The records go back to the pool however the call ends.
    struct Lease {
        TCInterpreterEx& owner;
        CallTarget& target;
        TVar* records;
        const TNode* outerCall;
        [[gnu::always_inline]] ~Lease()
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
