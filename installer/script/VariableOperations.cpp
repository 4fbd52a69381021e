// The variable operations of the host: a name looked up in a frame, then in
// the globals, and read or written by the rules of VariableStore.h.
#include "installer/script/Evaluator.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"
#include "installer/script/VariableStore.h"

namespace kobold::script {

namespace {

Element ElementOf(const std::string& text)
{
    Element e;
    e.s = text;
    return e;
}

// Fills only the int field; the type passed beside the element tells the store which field counts.
Element ElementOf(std::int32_t number)
{
    Element e;
    e.i = number;
    return e;
}

}  // namespace

void TCInterpreterEx::NotFound(std::string_view name)
{
    messages_.ShowMessage("", "FEHLER: Konnte variable " + std::string(name) + " nicht finden!");
}

void TCInterpreterEx::GetStringVar(VarList& frame, std::string_view name, std::string& dest, int index)
{
    TVar* var = evaluator_->Lookup(frame, name);
    // A missing name leaves dest as it was, whereas a variable of another type empties it.
    if (!var) {
        NotFound(name);
        return;
    }
    // A single variable ignores the index. For an array the place is worked out before the type is
    // tested, so this happens for int and bool arrays too.
    const std::size_t at = var->isArray ? PlaceOf(*var, index) : 0;
    if (var->type != tkString) dest.clear();
    else dest = var->isArray ? var->strings[at] : var->single.s;
}

std::int32_t TCInterpreterEx::GetIntVar(VarList& frame, std::string_view name, int index)
{
    TVar* var = evaluator_->Lookup(frame, name);
    if (!var) {
        NotFound(name);
        return 0;
    }
    // A bool yields its stored byte, which need not be 1 for true; a string yields 0.
    if (!var->isArray) return var->type == tkInt ? var->single.i : (var->type == tkBool ? var->single.b : 0);
    const std::size_t at = PlaceOf(*var, index);
    return var->type == tkInt ? var->ints[at] : (var->type == tkBool ? var->bools[at] : 0);
}

bool TCInterpreterEx::GetBoolVar(VarList& frame, std::string_view name, int index)
{
    TVar* var = evaluator_->Lookup(frame, name);
    if (!var) {
        NotFound(name);
        return false;
    }
    // Works for every type by way of the first byte: the string "0" is true because its length is
    // 1, while the int 256 is false.
    return FirstByte(ElementAt(*var, index), var->type) != 0;
}

void TCInterpreterEx::SetStringVar(VarList& frame, const std::string& name, int index, const std::string& value)
{
    // The lookup result goes on unchecked, null included; the name goes with it.
    StoreElement(messages_, evaluator_->Lookup(frame, name), name, index, ElementOf(value), tkString);
}

void TCInterpreterEx::SetIntVar(VarList& frame, const std::string& name, int index, std::int32_t value)
{
    StoreElement(messages_, evaluator_->Lookup(frame, name), name, index, ElementOf(value), tkInt);
}

void TCInterpreterEx::SetBoolVar(VarList& frame, const std::string& name, int index, bool value)
{
    Element e;
    // Stores exactly 0 or 1, though a stored bool may hold other bytes.
    e.b = value ? 1 : 0;
    StoreElement(messages_, evaluator_->Lookup(frame, name), name, index, e, tkBool);
}

std::optional<TVar> TCInterpreterEx::CopyVar(VarList& frame, const std::string& name, int index)
{
    return CopyVariable(messages_, evaluator_->Lookup(frame, name), name, index);
}

void TCInterpreterEx::SetArraySize(VarList& frame, const std::string& name, std::int32_t size)
{
    TVar* var = evaluator_->Lookup(frame, name);
    // An unknown name is reported, with the frame and the globals dumped, before the size is
    // looked at.
    if (!var) {
        messages_.ShowMessage("setarraysize", "Variable " + name + " nicht gefunden!");
        DumpVarStack(frame);
        DumpVarStack(Globals);
        return;
    }
    // Sizes from 0 to 1048576 pass. The test stands before ResizeArray so that an excessive size
    // is never allocated. The message's literals are split after the escapes because the e
    // following \xDF would otherwise be read as another hex digit.
    if (size < 0 || size > MaxArraySize)
        Raise("Ung\xFC" "ltige Feldgr\xF6\xDF" "e " + std::to_string(size) + " f\xFC" "r " + name + ".");
    ResizeArray(*var, size);
}

std::int32_t TCInterpreterEx::GetArraySize(VarList& frame, const std::string& name)
{
    TVar* var = evaluator_->Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("getarraysize", "variable " + name + " nicht gefunden");
        return 0;
    }
    // The content size, not the storage count: a freshly declared array gives 100 though it stores
    // 101 elements.
    return var->size;
}

}  // namespace kobold::script
