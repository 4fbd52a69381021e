/*
 * Converts between TVar records and the lighter form expressions work with. Int and bool share the
 * field i, a single string sits in s, and an array stays a whole TVar behind a pointer. A non-null
 * array outranks the other fields, so each change to a single value must drop it.
 */
#include "installer/script/Value.h"

namespace kobold::script {

Value Value::String(std::string s) { return Value{tkString, 0, CutString(std::move(s)), nullptr}; }

void Value::SetString(const std::string& text)
{
    type = tkString;
    i = 0;
    if (text.size() <= MaxStringLength) s = text;
    else s.assign(text, 0, MaxStringLength);
    if (array) array.reset();
}

void Value::Take(TVar&& var)
{
    if (var.isArray) {
        *this = From(std::move(var));
        return;
    }
    switch (var.type) {
    case tkInt: SetInt(var.single.i); return;
    case tkBool: SetBool(var.single.b); return;
    default:
        type = tkString;
        i = 0;
        MoveCut(s, std::move(var.single.s));
        if (array) array.reset();
        return;
    }
}

Value Value::From(TVar&& var)
{
    if (!var.isArray) {
        switch (var.type) {
        case tkInt: return Int(var.single.i);
        case tkBool: return Bool(var.single.b);
        default: return String(std::move(var.single.s));
        }
    }
    const std::int32_t type = var.type;
    auto array = std::make_unique<TVar>(std::move(var));
    // The record may have been a named variable; as a value it has no name and counts as present.
    array->name.clear();
    array->present = true;
    return Value{type, 0, {}, std::move(array)};
}

const std::string& Value::StringPart() const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    if (!array) return s;
    return array->type == tkString && !array->strings.empty() ? array->strings.front() : none;
}

std::uint8_t Value::FirstByte() const
{
    // Qualified because the member of the same name hides the free functions.
    if (array) return kobold::script::FirstByte(*array);
    switch (type) {
    case tkBool: return static_cast<std::uint8_t>(i);
    case tkString: return static_cast<std::uint8_t>(s.size());
    default: return static_cast<std::uint8_t>(static_cast<std::uint32_t>(i) & 0xFFu);
    }
}

// Uses the value up: its string or array is moved out, not copied.
TVar Value::ToTVar() &&
{
    if (array) return std::move(*array);
    switch (type) {
    case tkBool: return NewBoolData(static_cast<std::uint8_t>(i));
    case tkString: return NewStringData(std::move(s));
    default: return NewIntData(i);
    }
}

}  // namespace kobold::script
