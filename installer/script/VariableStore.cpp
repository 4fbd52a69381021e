/*
 * Stores, copies and resizes script variables that hold either a single value or an array.
 * StoreValue splits by shape: an array goes to StoreArray, a single value through StoreElement to
 * Assign, which writes the part its type calls for. An index a caller gives for an array passes
 * through PlaceOf before the storage is touched, so a bad one raises an error first. Storing to or
 * copying from a null variable only shows a message.
 */
#include "installer/script/VariableStore.h"

#include "installer/script/RuntimeError.h"

namespace kobold::script {

namespace {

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

void NotSet(MessageSink& messages, const std::string& name)
{
    messages.ShowMessage("", "Konnte Var " + name + " nicht setzen!");
}

}  // namespace

std::size_t PlaceOf(const TVar& var, int index)
{
    std::size_t at = 0;
    // The message gives the index in the script's terms: -1 is reported as 0, MinusOneIndex as -1,
    // and 7 stays 7.
    if (!var.Place(index, at))
        Raise("Index " + std::to_string(index == -1 ? 0 : index == MinusOneIndex ? -1 : index) + " au\xDF" "erhalb des Feldes " +
              var.name + ".");
    return at;
}

Element ElementAt(const TVar& var, int index)
{
    return var.isArray ? var.ElementAt(PlaceOf(var, index)) : var.single;
}

void StoreElement(MessageSink& messages, TVar* var, const std::string& name, int index, const Element& value,
                  std::int32_t type)
{
    if (!var) {
        NotSet(messages, name);
        return;
    }
    // A single variable takes the new type, and its old value is cleared so that no part of the
    // former type lingers. Only an array can still mismatch at the check below.
    if (!var->isArray && var->type != type) {
        var->type = type;
        var->single = Element{};
    }
    if (var->type != type) Raise("Wert passt nicht zum Typ des Feldes " + name + ".");
    Assign(*var, index, value, type);
}

void StoreValue(MessageSink& messages, TVar* var, const std::string& name, int index, Value&& value)
{
    if (value.IsArray()) {
        StoreArray(messages, var, name, *value.array);
        return;
    }
    Element element;
    if (value.type == tkString)
        element.s = std::move(value.s);
    else if (value.type == tkBool)
        element.b = value.BoolPart();
    else
        element.i = value.IntPart();
    StoreElement(messages, var, name, index, element, value.type);
}

void StoreArray(MessageSink& messages, TVar* var, const std::string& name, const TVar& value)
{
    if (!var) {
        NotSet(messages, name);
        return;
    }
    // Here the variable becomes a copy of the value, name included, so its own name is saved and
    // put back.
    if (!var->isArray || var->type != value.type) {
        const std::string keep = var->name;
        *var = value;
        var->name = keep;
        var->present = true;
        return;
    }
    // Must come before ResizeArray, which casts the size to unsigned without checking it.
    if (value.size < 0 || value.size > MaxArraySize)
        Raise("Ung\xFC" "ltige Feldgr\xF6\xDF" "e " + std::to_string(value.size) + " f\xFC" "r " + name + ".");
    ResizeArray(*var, value.size);
    // Element 0 is not copied. With size 3 and a value that stores only elements 0 and 1, element
    // 1 is copied while 2 and 3 become empty.
    for (std::int32_t i = 1; i <= value.size; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= var->Count()) break;
        var->SetElement(at, at < value.Count() ? value.ElementAt(at) : Element{});
    }
}

std::optional<TVar> CopyVariable(MessageSink& messages, const TVar* var, const std::string& name, int index)
{
    if (!var) {
        messages.ShowMessage("", "Konnte Var " + name + " nicht kopieren!");
        return std::nullopt;
    }
    if (index == -1 || !var->isArray) return *var;
    TVar element;
    element.name = var->name;
    element.type = var->type;
    element.single = ElementAt(*var, index);
    return element;
}

void ResizeArray(TVar& var, std::int32_t size)
{
    if (!var.isArray) {
        var.isArray = true;
        var.ResetElements(1);
        var.SetElement(0, var.single);
    }
    var.size = size;
    // Size 5 gives a string array 15 elements and any other array at least 6.
    if (var.type == tkString)
        var.ResetElements(static_cast<std::size_t>(size) + 10);  // new storage, 0..size+9
    else if (var.Count() < static_cast<std::size_t>(size) + 1)
        var.ResizeElements(static_cast<std::size_t>(size) + 1);  // grown, never past the storage
}

}  // namespace kobold::script
