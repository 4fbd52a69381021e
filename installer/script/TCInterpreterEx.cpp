/*
 * Prepares a parsed program for the Evaluator, which does the running, and checks its calls
 * beforehand. PrepareProgram fills the globals and the function table from the tree, then lets the
 * host add its own through OnInitialize. Functions that find no room, the script's and the host's
 * alike, are counted in dropped_; PreCheck reads that count and looks for unknown calls, so it
 * belongs after PrepareProgram.
 */
#include "installer/script/TCInterpreterEx.h"

#include "installer/script/Evaluator.h"
#include "installer/script/FunctionLayout.h"
#include "installer/script/FunctionTable.h"
#include "installer/script/UnknownCalls.h"

namespace kobold::script {

namespace {

const TNode* ChildOfKind(const TNode* node, std::int32_t kind)
{
    for (const TNode* c = node ? node->child : nullptr; c; c = c->next)
        if (c->kind == kind) return c;
    return nullptr;
}

// A function node's entry: its name, result type and parameters.
TFuncEntry EntryOf(const TNode& item)
{
    // The entry points into the tree, which must therefore outlive the table. The first child
    // gives the result type and the parameter list after it is optional, so the body is found by
    // its kind; without a block it is null.
    TFuncEntry entry;
    entry.name = item.text;
    entry.node = &item;
    entry.body = ChildOfKind(&item, tkBlock);
    entry.resultType = item.child ? item.child->kind : tkVoid;
    // In each declaration the first child is the type and the second the name; declarations past
    // MaxParams are left out.
    const TNode* params = item.child ? item.child->next : nullptr;
    if (params && params->kind == tkParamList)
        for (const TNode* decl = params->child; decl && entry.paramCount < TCInterpreterEx::MaxParams;
             decl = decl->next)
            if (decl->child && decl->child->next)
                entry.params[static_cast<std::size_t>(entry.paramCount++)] = {decl->child->next->text,
                                                                               decl->child->kind};
    return entry;
}

}  // namespace

static_assert(TCInterpreterEx::MaxFunctions == FunctionTable::MaxFunctions);
static_assert(TCInterpreterEx::MaxEvaluationDepth == Evaluator::MaxDepth);

// functions_ and Globals are taken from evaluator_, and members are initialised in the order of
// their declaration, so the class must declare evaluator_ before them.
TCInterpreterEx::TCInterpreterEx(MessageSink& messages)
    : messages_(messages),
      evaluator_(std::make_unique<Evaluator>(messages, *this)),
      functions_(evaluator_->functions()),
      Globals(evaluator_->globals())
{
}

TCInterpreterEx::~TCInterpreterEx() = default;

int TCInterpreterEx::FindFunction(const std::string& name) const { return functions_.Find(name); }
int TCInterpreterEx::FunctionCount() const { return functions_.Count(); }
const TFuncEntry& TCInterpreterEx::Function(int number) const { return functions_.Function(number); }
void TCInterpreterEx::SetStepBudget(std::uint64_t steps) { evaluator_->SetStepBudget(steps); }
void TCInterpreterEx::SetInterruption(std::function<void()> check) { evaluator_->SetInterruption(std::move(check)); }

std::optional<TVar> TCInterpreterEx::CallFunction(const TNode& callNode, VarList& callerFrame)
{
    return evaluator_->CallFunction(callNode, callerFrame);
}

void TCInterpreterEx::PrepareProgram(const TNode* programRoot)
{
    programRoot_ = programRoot;
    dropped_ = 0;
    // What a host registered earlier is cleared here, so its functions and constants belong in
    // OnInitialize. The script's functions enter the table before that call, so when they nearly
    // fill it, the host's are the ones that find no room.
    Globals.clear();
    functions_.Clear();
    evaluator_->DeclareGlobals(Globals, programRoot);
    DeclareFunctions(programRoot);
    if (OnInitialize) OnInitialize(*this);
}

void TCInterpreterEx::DeclareFunctions(const TNode* programRoot)
{
    for (const TNode* item = programRoot ? programRoot->child : nullptr; item; item = item->next) {
        if (item->kind != tkFunction) continue;
        TFuncEntry entry = EntryOf(*item);
        LayOutFunction(entry);
        if (!functions_.Add(std::move(entry))) ++dropped_;  // past the table's size a function stays unknown
    }
}

std::vector<const TNode*> TCInterpreterEx::UnknownCalls() const
{
    return script::UnknownCalls(programRoot_, functions_);
}

bool TCInterpreterEx::PreCheck()
{
    // A full table would make the installer's own functions unknown: the limit says so itself.
    if (dropped_ > 0) {
        // The literals are split after an escape because the f or c that follows is a hexadecimal
        // digit and would be read as part of it.
        messages_.ShowMessage("Vorpr\xFC" "fung", "Zu viele Funktionen: ein Skript hat mit denen des Installers h\xF6" "chstens " +
                                                   std::to_string(MaxFunctions) + " (" + std::to_string(dropped_) +
                                                   " zu viel)");
        return false;
    }
    const std::vector<const TNode*> unknown = UnknownCalls();
    if (unknown.empty()) return true;
    messages_.ShowMessage("Vorpr\xFC" "fung", UnknownCallText(unknown.front()->text));
    return false;
}

const TNode* TCInterpreterEx::FindFunctionNode(const std::string& name) const
{
    // Searches the tree, not the function table, so the host's functions are not found; of two
    // functions with the same name the first wins.
    for (const TNode* item = programRoot_ ? programRoot_->child : nullptr; item; item = item->next)
        if (item->kind == tkFunction && item->text == name) return item;
    return nullptr;
}

void TCInterpreterEx::ReleaseGlobals()
{
    Globals.clear();
    // Name nodes cache a pointer to the global they reached, so the evaluator has to learn that
    // the list has changed.
    evaluator_->GlobalsChanged();
}

void TCInterpreterEx::DumpVarStack(const VarList& list)
{
    std::string text = "varStack-Dump\r\r";
    for (const TVar& var : list) {
        if (!var.present) continue;
        text += var.name + " (Wert: ";
        if (var.type == tkString && var.isArray) {
            // Elements are shown from index 1 to at most 10: a list of 4 strings shows 1 to 3.
            for (std::size_t i = 1; i <= 10 && i < var.strings.size(); ++i) text += var.strings[i] + "\r";
        } else if (var.type == tkString) {
            text += var.single.s;
        } else if (var.type == tkInt) {
            // An int array shows just the one number from First(); a bool matches no branch and
            // shows an empty value.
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
    evaluator_->GlobalsChanged();
}

void TCInterpreterEx::SetParamDesc(const std::string& name, std::int32_t type, TParamDesc& desc)
{
    desc.name = name.size() > MaxStringLength ? name.substr(0, MaxStringLength) : name;
    desc.type = type;
}

// False when the table is full; descriptors past the twentieth are dropped.
bool TCInterpreterEx::RegisterHostFunction(const std::string& name, std::int32_t resultType,
                                           const std::vector<TParamDesc>& descriptors, HostCall call)
{
    TFuncEntry entry;
    entry.name = name;
    entry.call = call;
    entry.resultType = resultType;
    entry.hostNumber = functions_.NextHostNumber();
    for (const TParamDesc& desc : descriptors) {
        if (entry.paramCount >= MaxParams) break;
        entry.params[static_cast<std::size_t>(entry.paramCount++)] = desc;
    }
    LayOutParameters(entry);
    if (functions_.Add(std::move(entry))) return true;
    // Counted as well as returned, so PreCheck stops the script even when the caller ignores the
    // false.
    ++dropped_;
    return false;
}

}  // namespace kobold::script
