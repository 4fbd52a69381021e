// Calls, frames and the lookup of names.
#include "installer/script/Evaluator.h"

#include <string_view>
#include <unordered_set>

#include <new>

#include "installer/script/FastPaths.h"
#include "installer/script/HostArgs.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/ScriptCall.h"

namespace kobold::script {

namespace {

// The empty value of a parameter of `type` that got none.
TVar DefaultValue(std::int32_t type)
{
    switch (type) {
    case tkBool: return NewBoolData(0);
    case tkString: return NewStringData("");
    default: return NewIntData(0);
    }
}

}  // namespace

Evaluator::Evaluator(MessageSink& messages, TCInterpreterEx& interpreter)
    : messages_(messages), interpreter_(interpreter), globalsTag_(NewCacheTag())
{
}

TVar* Evaluator::Global(const TNode& ident)
{
    ident.global = FindVar(globals_, ident.text);
    ident.cacheTag = globalsTag_;
    return ident.global;
}

TVar* Evaluator::LookupByName(Frame& frame, const TNode& ident)
{
    if (frame.vars)
        if (TVar* var = FindVar(*frame.vars, ident.text)) return var;
    return frame.vars == &globals_ ? nullptr : FindVar(globals_, ident.text);
}

std::optional<TVar> Evaluator::CallFunction(const TNode& callNode, VarList& callerFrame)
{
    Frame frame{&callerFrame};
    Value value;
    if (!Call(callNode, frame, value)) return std::nullopt;
    return std::move(value).ToTVar();
}

[[gnu::noinline]] bool Evaluator::Call(const TNode& callNode, Frame& callerFrame, Value& out)
{
    return CallHere(callNode, callerFrame, out);
}

// Any other argument (or none), evaluated apart so that a call's own frame
// stays small for deep recursion.
[[gnu::noinline]] void Evaluator::BindSlow(const TNode* argument, std::int32_t type, Frame& callerFrame, TVar& bound)
{
    Value value;
    const bool hasValue = argument && Eval(argument, callerFrame, value);
    if (hasValue && !value.array) {  // the common case, a single value: no record built
        bound.type = value.type;
        bound.isArray = false;
        if (value.type == tkString) bound.single.s = std::move(value.s);
        else if (value.type == tkBool) bound.single.b = static_cast<std::uint8_t>(value.i);
        else bound.single.i = value.i;
    } else {
        TVar var = hasValue ? std::move(value).ToTVar() : DefaultValue(type);
        var.name = std::move(bound.name);
        bound = std::move(var);
    }
    bound.present = true;
}

// The handler's answer, made where the caller keeps it. A name no function
// answers (an event handler, or a program that skipped the pre-check) and a
// function declared without a handler have no value.
std::optional<TVar> Evaluator::RunHost(const TNode& callNode, const TFuncEntry* entry, VarList& frame)
{
    if (!entry || !entry->call) return std::nullopt;
    try {
        return entry->call(HostArgs(interpreter_, frame));
    } catch (const std::bad_alloc&) {
        RaiseAt(runtime::NotEnoughMemory, callNode);  // a host function asked for more than there is (setArraySize)
    }
}

// A host function, or an unknown name (an event handler, or a program that
// skipped the pre-check): its arguments are evaluated all the same.
[[gnu::noinline]] KOBOLD_FLAT bool Evaluator::CallHost(const TNode& callNode, CallTarget& target, Frame& callerFrame, Value& out)
{
    struct Lease {
        Evaluator& owner;
        CallTarget& target;
        PooledFrame& frame;
        const TNode* outerCall;
        ~Lease()
        {
            target.ReleaseFrame();
            owner.callRunning_ = outerCall;
        }
    };
    Lease lease{*this, target, target.AcquireFrame(), callRunning_};
    callRunning_ = &callNode;
    const TFuncEntry* entry = target.entry();
    TVar* const* places = lease.frame.places.data();
    BindArguments(callNode, entry, callerFrame, [places](std::int32_t slot) -> TVar& { return *places[slot]; });
    std::optional<TVar> result = RunHost(callNode, entry, lease.frame.vars);
    if (!result) return false;
    out.Take(std::move(*result));
    return true;
}

void Evaluator::DeclareVars(VarList& list, const TNode* typeNode)
{
    if (!typeNode) return;
    const bool isArray = typeNode->child && typeNode->child->kind == tkArrayMark;
    for (const TNode* name = typeNode->next; name; name = name->next) {
        // A second declaration of a name in the same list would only add a
        // record that the first one hides for ever (in a loop, one per pass).
        if (FindVar(list, name->text)) continue;
        list.push_back(NewVariable(name->text, typeNode->kind, isArray));
        if (&list == &globals_) GlobalsChanged();
    }
}

void Evaluator::DeclareGlobals(VarList& list, const TNode* programRoot)
{
    std::unordered_set<std::string_view> declared;
    for (const TVar& var : list)
        if (var.present) declared.insert(var.name);
    for (const TNode* item = programRoot ? programRoot->child : nullptr; item; item = item->next) {
        const TNode* typeNode = item->kind == tkDecl ? item->child : nullptr;
        if (!typeNode) continue;
        const bool isArray = typeNode->child && typeNode->child->kind == tkArrayMark;
        for (const TNode* name = typeNode->next; name; name = name->next)
            if (declared.insert(name->text).second) list.push_back(NewVariable(name->text, typeNode->kind, isArray));
    }
    GlobalsChanged();
}

// In a frame of resolved places a declaration makes its places present; one
// that is present already keeps its value.
[[gnu::noinline]] void Evaluator::DeclareVars(Frame& frame, const TNode* typeNode)
{
    if (!typeNode) return;
    if (!typeNode->next || typeNode->next->owner != frame.owner) {
        if (frame.vars) DeclareVars(*frame.vars, typeNode);
        return;
    }
    const bool isArray = typeNode->child && typeNode->child->kind == tkArrayMark;
    for (const TNode* name = typeNode->next; name; name = name->next) {
        TVar& var = frame.places[name->slot];
        if (var.present) continue;
        TVar fresh = NewVariable({}, typeNode->kind, isArray);
        fresh.name = std::move(var.name);
        var = std::move(fresh);
    }
}

}  // namespace kobold::script
