#include "installer/script/TCInterpreterEx.h"

#include <atomic>

#include "installer/script/FunctionLayout.h"
#include "installer/script/Leaves.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/ScriptCall.h"

namespace kobold::script {

namespace {

// Tag 1 marks a cached number value; function numbers use tags from 2 on.
std::uint32_t NewGeneration()
{
    static std::atomic<std::uint32_t> next{2};
    std::uint32_t g = next++;
    if (g < 2) g = next++ + 2;  // after a wrap-around, still never 0 or 1
    return g;
}

// The empty value of a parameter of `type` that got none.
TVar DefaultValue(std::int32_t type)
{
    switch (type) {
    case tkBool: return NewBoolData(0);
    case tkString: return NewStringData("");
    default: return NewIntData(0);
    }
}

const TNode* ChildOfKind(const TNode* node, std::int32_t kind)
{
    for (const TNode* c = node ? node->child : nullptr; c; c = c->next)
        if (c->kind == kind) return c;
    return nullptr;
}

}  // namespace

TCInterpreterEx::TCInterpreterEx(MessageSink& messages) : messages_(messages), globalsGeneration_(NewGeneration())
{
    targets_.emplace_back(nullptr);
}

void TCInterpreterEx::PrepareProgram(const TNode* programRoot)
{
    programRoot_ = programRoot;
    Globals.clear();
    functions_.clear();
    targets_.clear();  // their frames are shaped for the functions of before
    targets_.emplace_back(nullptr);
    functionNumbers_.clear();
    hostFunctionCount_ = 0;
    tableGeneration_ = NewGeneration();
    for (const TNode* item = programRoot ? programRoot->child : nullptr; item; item = item->next)
        if (item->kind == tkDecl) DeclareVars(Globals, item->child);
    GlobalsChanged();
    for (const TNode* item = programRoot ? programRoot->child : nullptr; item; item = item->next) {
        if (item->kind != tkFunction) continue;
        TFuncEntry entry;
        entry.name = item->text;
        entry.node = item;
        entry.body = ChildOfKind(item, tkBlock);
        entry.resultType = item->child ? item->child->kind : tkVoid;
        const TNode* params = item->child ? item->child->next : nullptr;
        if (params && params->kind == tkParamList)
            for (const TNode* decl = params->child; decl && entry.paramCount < MaxParams; decl = decl->next)
                if (decl->child && decl->child->next)
                    entry.params[static_cast<std::size_t>(entry.paramCount++)] = {decl->child->next->text,
                                                                                   decl->child->kind};
        LayOutFunction(entry);
        AddFunction(std::move(entry));  // past the table's size a function stays unknown
    }
    if (OnInitialize) OnInitialize(*this);
}

bool TCInterpreterEx::AddFunction(TFuncEntry entry)
{
    if (functions_.size() >= static_cast<std::size_t>(MaxFunctions)) return false;
    functions_.push_back(std::move(entry));
    targets_.emplace_back(&functions_.back());
    functionNumbers_.emplace(functions_.back().name, static_cast<int>(functions_.size()));
    tableGeneration_ = NewGeneration();
    return true;
}

int TCInterpreterEx::FindFunction(const TNode& callNode) const
{
    if (callNode.cacheTag != tableGeneration_ || tableGeneration_ == 0) {
        callNode.cache = FindFunction(callNode.text);
        callNode.cacheTag = tableGeneration_;
        callNode.callee = nullptr;
    }
    return callNode.cache;
}

CallTarget& TCInterpreterEx::TargetOf(const TNode& callNode)
{
    if (callNode.cacheTag != tableGeneration_ || !callNode.callee)
        callNode.callee = &targets_[static_cast<std::size_t>(FindFunction(callNode))];
    return *callNode.callee;
}

TVar* TCInterpreterEx::Global(const TNode& ident)
{
    ident.global = FindVar(Globals, ident.text);
    ident.cacheTag = globalsGeneration_;
    return ident.global;
}

TVar* TCInterpreterEx::LookupByName(Frame& frame, const TNode& ident)
{
    if (frame.vars)
        if (TVar* var = FindVar(*frame.vars, ident.text)) return var;
    return frame.vars == &Globals ? nullptr : FindVar(Globals, ident.text);
}

void TCInterpreterEx::GlobalsChanged() { globalsGeneration_ = NewGeneration(); }

bool TCInterpreterEx::PreCheck()
{
    // Depth first: a node, its children, then its following siblings.
    std::vector<const TNode*> pending;
    if (programRoot_ && programRoot_->child) pending.push_back(programRoot_->child);
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        if (node->kind == tkCall && FindFunction(node->text) == 0) {
            messages_.ShowMessage("Vorpr\xFC" "fung", "Funktion " + node->text + " nicht gefunden!");
            return false;
        }
        if (node->next) pending.push_back(node->next);
        if (node->child) pending.push_back(node->child);
    }
    return true;
}

const TNode* TCInterpreterEx::FindFunctionNode(const std::string& name) const
{
    for (const TNode* item = programRoot_ ? programRoot_->child : nullptr; item; item = item->next)
        if (item->kind == tkFunction && item->text == name) return item;
    return nullptr;
}

int TCInterpreterEx::FindFunction(const std::string& name) const
{
    const auto it = functionNumbers_.find(name);
    return it == functionNumbers_.end() ? 0 : it->second;
}

// Any other argument (or none), evaluated apart so that a call's own frame
// stays small for deep recursion.
[[gnu::noinline]] void TCInterpreterEx::BindValue(const TNode* argument, std::int32_t type, Frame& callerFrame,
                                                  TVar& bound)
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

std::optional<TVar> TCInterpreterEx::CallFunction(const TNode& callNode, VarList& callerFrame)
{
    Frame frame{&callerFrame};
    Value value;
    if (!Call(callNode, frame, value)) return std::nullopt;
    return std::move(value).ToTVar();
}

[[gnu::noinline]] bool TCInterpreterEx::Call(const TNode& callNode, Frame& callerFrame, Value& out)
{
    return CallHere(callNode, callerFrame, out);
}

std::optional<TVar> TCInterpreterEx::CallUnknown(const TNode& callNode, VarList& frame)
{
    TFuncEntry unknown;
    unknown.name = callNode.text;
    return OnExecuteCustomFunction(*this, unknown, frame);
}

// A host function, or an unknown name (an event handler, or a program that
// skipped the pre-check), which reaches the host too, with no host number.
[[gnu::noinline]] bool TCInterpreterEx::CallHost(const TNode& callNode, CallTarget& target, Frame& callerFrame,
                                                 Value& out)
{
    struct Lease {
        TCInterpreterEx& owner;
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
    if (!OnExecuteCustomFunction) return false;
    std::optional<TVar> result =
        entry ? OnExecuteCustomFunction(*this, *entry, lease.frame.vars) : CallUnknown(callNode, lease.frame.vars);
    if (!result) return false;
    out.Take(std::move(*result));
    return true;
}

VarList& TCInterpreterEx::DeclareVars(VarList& list, const TNode* typeNode)
{
    if (!typeNode) return list;
    const bool isArray = typeNode->child && typeNode->child->kind == tkArrayMark;
    for (const TNode* name = typeNode->next; name; name = name->next) {
        // A second declaration of a name in the same list would only add a
        // record that the first one hides for ever (in a loop, one per pass).
        if (FindVar(list, name->text)) continue;
        list.push_back(NewVariable(name->text, typeNode->kind, isArray));
        if (&list == &Globals) GlobalsChanged();
    }
    return list;
}

// In a frame of resolved places a declaration makes its places present; one
// that is present already keeps its value.
[[gnu::noinline]] void TCInterpreterEx::DeclareVars(Frame& frame, const TNode* typeNode)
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

void TCInterpreterEx::ReleaseGlobals()
{
    Globals.clear();
    GlobalsChanged();
}

void TCInterpreterEx::DumpVarStack(const VarList& list)
{
    std::string text = "varStack-Dump\r\r";
    for (const TVar& var : list) {
        if (!var.present) continue;
        text += var.name + " (Wert: ";
        if (var.type == tkString && var.isArray) {
            for (std::size_t i = 1; i <= 10 && i < var.strings.size(); ++i) text += var.strings[i] + "\r";
        } else if (var.type == tkString) {
            text += var.single.s;
        } else if (var.type == tkInt) {
            text += std::to_string(var.First().i);
        }
        text += ")\r";
    }
    messages_.ShowMessage("Dump", text);
}

void TCInterpreterEx::RegisterConstant(const std::string& name, std::int32_t value)
{
    TVar constant = NewIntData(value);
    constant.name = name;
    Globals.push_back(std::move(constant));
    GlobalsChanged();
}

void TCInterpreterEx::SetParamDesc(const std::string& name, std::int32_t type, TParamDesc& desc)
{
    desc.name = name.size() > MaxStringLength ? name.substr(0, MaxStringLength) : name;
    desc.type = type;
}

// False when the table is full; descriptors past the twentieth are dropped.
bool TCInterpreterEx::RegisterHostFunction(const std::string& name, std::int32_t resultType,
                                           const std::vector<TParamDesc>& descriptors)
{
    TFuncEntry entry;
    entry.name = name;
    entry.resultType = resultType;
    entry.hostNumber = hostFunctionCount_++;
    for (const TParamDesc& desc : descriptors) {
        if (entry.paramCount >= MaxParams) break;
        entry.params[static_cast<std::size_t>(entry.paramCount++)] = desc;
    }
    LayOutParameters(entry);
    return AddFunction(std::move(entry));
}

}  // namespace kobold::script
