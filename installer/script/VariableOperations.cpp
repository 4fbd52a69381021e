// The variable operations that the evaluator and the host functions use.
//
// Rules where a variable and an operation do not fit, so that nothing is read
// or written outside a variable's storage:
// - An index on a single variable is ignored: it reaches the value itself.
// - An index outside an array's storage is a run-time error.
// - Storing a value of another type into a single variable gives the variable
//   that type; into an array element it is a run-time error.
// - Reading another type than the variable's: an int reads a bool's byte and
//   0 from a string; a bool reads the first byte of any value; a string reads
//   "" from an int or bool.
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::script {

namespace {

const std::string NotFoundText = "FEHLER: Konnte variable ";

// The place of `index` in an array's storage (-1 is element 0); outside it a
// run-time error.
std::size_t PlaceOf(const TVar& var, int index)
{
    std::size_t at = 0;
    if (!var.Place(index, at))
        Raise("Index " + std::to_string(index == -1 ? 0 : index) + " au\xDF" "erhalb des Feldes " + var.name + ".");
    return at;
}

Element ElementAt(const TVar& var, int index)
{
    return var.isArray ? var.ElementAt(PlaceOf(var, index)) : var.single;
}

void Assign(TVar& var, int index, const Element& value, std::int32_t type)
{
    if (var.isArray) {
        var.SetElement(PlaceOf(var, index), value);
        return;
    }
    switch (type) {
    case tkInt: var.single.i = value.i; break;
    case tkBool: var.single.b = value.b; break;
    default: var.single.s = CutString(value.s); break;
    }
}

}  // namespace

void TCInterpreterEx::Store(TVar* var, const std::string& name, int index, const Element& value, std::int32_t type)
{
    if (!var) {
        messages_.ShowMessage("", "Konnte Var " + name + " nicht setzen!");
        return;
    }
    if (!var->isArray && var->type != type) {
        var->type = type;
        var->single = Element{};
    }
    if (var->type != type) Raise("Wert passt nicht zum Typ des Feldes " + name + ".");
    Assign(*var, index, value, type);
}

void TCInterpreterEx::GetStringVar(VarList& frame, std::string_view name, std::string& dest, int index)
{
    TVar* var = Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("", NotFoundText + std::string(name) + " nicht finden!");
        return;
    }
    const std::size_t at = var->isArray ? PlaceOf(*var, index) : 0;
    if (var->type != tkString) dest.clear();
    else dest = var->isArray ? var->strings[at] : var->single.s;
}

std::int32_t TCInterpreterEx::GetIntVar(VarList& frame, std::string_view name, int index)
{
    TVar* var = Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("", NotFoundText + std::string(name) + " nicht finden!");
        return 0;
    }
    if (!var->isArray) return var->type == tkInt ? var->single.i : (var->type == tkBool ? var->single.b : 0);
    const std::size_t at = PlaceOf(*var, index);
    return var->type == tkInt ? var->ints[at] : (var->type == tkBool ? var->bools[at] : 0);
}

bool TCInterpreterEx::GetBoolVar(VarList& frame, std::string_view name, int index)
{
    TVar* var = Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("", NotFoundText + std::string(name) + " nicht finden!");
        return false;
    }
    return FirstByte(ElementAt(*var, index), var->type) != 0;
}

void TCInterpreterEx::SetStringVar(VarList& frame, const std::string& name, int index, const std::string& value)
{
    Element e;
    e.s = value;
    Store(Lookup(frame, name), name, index, e, tkString);
}

void TCInterpreterEx::SetIntVar(VarList& frame, const std::string& name, int index, std::int32_t value)
{
    Element e;
    e.i = value;
    Store(Lookup(frame, name), name, index, e, tkInt);
}

void TCInterpreterEx::SetBoolVar(VarList& frame, const std::string& name, int index, bool value)
{
    Element e;
    e.b = value ? 1 : 0;
    Store(Lookup(frame, name), name, index, e, tkBool);
}

std::optional<TVar> TCInterpreterEx::CopyVar(VarList& frame, const std::string& name, int index)
{
    return CopyVar(Lookup(frame, name), name, index);
}

std::optional<TVar> TCInterpreterEx::CopyVar(const TVar* var, const std::string& name, int index)
{
    if (!var) {
        messages_.ShowMessage("", "Konnte Var " + name + " nicht kopieren!");
        return std::nullopt;
    }
    if (index == -1 || !var->isArray) return *var;
    TVar element;
    element.name = var->name;
    element.type = var->type;
    element.single = ElementAt(*var, index);
    return element;
}

void TCInterpreterEx::SetArraySize(VarList& frame, const std::string& name, std::int32_t size)
{
    TVar* var = Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("setarraysize", "Variable " + name + " nicht gefunden!");
        DumpVarStack(frame);
        DumpVarStack(Globals);
        return;
    }
    if (size < 0 || size > MaxArraySize)
        Raise("Ung\xFC" "ltige Feldgr\xF6\xDF" "e " + std::to_string(size) + " f\xFC" "r " + name + ".");
    ResizeArray(*var, size);
}

void TCInterpreterEx::ResizeArray(TVar& var, std::int32_t size)
{
    if (!var.isArray) {  // a single variable becomes an array; its value is element 0
        var.isArray = true;
        var.ResetElements(1);
        var.SetElement(0, var.single);
    }
    var.size = size;
    if (var.type == tkString)
        var.ResetElements(static_cast<std::size_t>(size) + 10);  // new storage, 0..size+9
    else if (var.Count() < static_cast<std::size_t>(size) + 1)
        var.ResizeElements(static_cast<std::size_t>(size) + 1);  // grown, never past the storage
}

std::int32_t TCInterpreterEx::GetArraySize(VarList& frame, const std::string& name)
{
    TVar* var = Lookup(frame, name);
    if (!var) {
        messages_.ShowMessage("getarraysize", "variable " + name + " nicht gefunden");
        return 0;
    }
    return var->size;
}

// A value stored by an assignment: a single value by its type, an array whole.
void TCInterpreterEx::StoreValue(TVar* var, const std::string& name, int index, Value&& value)
{
    if (value.IsArray()) {
        StoreArray(var, name, *value.array);
        return;
    }
    Element element;
    if (value.type == tkString)
        element.s = std::move(value.s);
    else if (value.type == tkBool)
        element.b = value.BoolPart();
    else
        element.i = value.IntPart();
    Store(var, name, index, element, value.type);
}

// An array value stored into a whole variable: an array of the same type takes
// the value's size and elements 1..size; anything else takes the value whole.
void TCInterpreterEx::StoreArray(TVar* var, const std::string& name, const TVar& value)
{
    if (!var) {
        messages_.ShowMessage("", "Konnte Var " + name + " nicht setzen!");
        return;
    }
    if (!var->isArray || var->type != value.type) {
        const std::string keep = var->name;
        *var = value;
        var->name = keep;
        var->present = true;
        return;
    }
    if (value.size < 0 || value.size > MaxArraySize)
        Raise("Ung\xFC" "ltige Feldgr\xF6\xDF" "e " + std::to_string(value.size) + " f\xFC" "r " + name + ".");
    ResizeArray(*var, value.size);
    for (std::int32_t i = 1; i <= value.size; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= var->Count()) break;
        var->SetElement(at, at < value.Count() ? value.ElementAt(at) : Element{});
    }
}

}  // namespace kobold::script
