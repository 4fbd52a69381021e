/*
 * Builds script values and reaches their storage whatever the type. Each type switch names int and
 * bool and sends any other type to the string field, so a new type would be handled as text. The
 * New functions, SetElement and CutString keep strings within MaxStringLength.
 */
#include "installer/script/TVar.h"

namespace kobold::script {

TVar NewIntData(std::int32_t v)
{
    TVar var;
    var.type = tkInt;
    var.single.i = v;
    return var;
}

TVar NewBoolData(std::uint8_t v)
{
    TVar var;
    var.type = tkBool;
    var.single.b = v;
    return var;
}

TVar NewStringData(std::string&& s)
{
    TVar var;
    var.type = tkString;
    MoveCut(var.single.s, std::move(s));
    return var;
}

TVar NewStringData(const std::string& s)
{
    TVar var;
    var.type = tkString;
    var.single.s = CutString(s);
    return var;
}

TVar NewVariable(const std::string& name, std::int32_t type, bool isArray)
{
    TVar var;
    var.name = name.size() > MaxStringLength ? name.substr(0, MaxStringLength) : name;
    var.type = type;
    var.isArray = isArray;
    if (isArray) {
        var.size = DeclaredArraySize;
        // One more than size: with 100, the places run from 0 to 100, and place 0 serves accesses
        // without an index.
        var.ResetElements(DeclaredArraySize + 1);
    }
    return var;
}

// An int counts by its low byte alone: 256 gives 0, 257 gives 1. Strings within the 255 limit give
// 0 only when empty.
std::uint8_t FirstByte(const Element& element, std::int32_t type)
{
    switch (type) {
    case tkInt: return static_cast<std::uint8_t>(static_cast<std::uint32_t>(element.i) & 0xFFu);
    case tkBool: return element.b;
    default: return static_cast<std::uint8_t>(element.s.size());
    }
}

std::uint8_t FirstByte(const TVar& value) { return FirstByte(value.First(), value.type); }

Element TVar::ElementAt(std::size_t at) const
{
    if (!isArray) return single;
    Element element;
    switch (type) {
    case tkInt: element.i = ints.at(at); break;
    case tkBool: element.b = bools.at(at); break;
    default: element.s = strings.at(at); break;
    }
    return element;
}

void TVar::SetElement(std::size_t at, const Element& value)
{
    // at() throws std::out_of_range for a place beyond the storage.
    switch (type) {
    case tkInt: ints.at(at) = value.i; break;
    case tkBool: bools.at(at) = value.b; break;
    default: strings.at(at) = CutString(value.s); break;
    }
}

void TVar::ResizeElements(std::size_t count)
{
    switch (type) {
    case tkInt: ints.resize(count); break;
    case tkBool: bools.resize(count); break;
    default: strings.resize(count); break;
    }
}

void TVar::ResetElements(std::size_t count)
{
    // Without clearing first, resize would keep the old elements.
    ints.clear();
    bools.clear();
    strings.clear();
    ResizeElements(count);
}

std::string CutString(std::string s)
{
    if (s.size() > MaxStringLength) s.resize(MaxStringLength);
    return s;
}

}  // namespace kobold::script
