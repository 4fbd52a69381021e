#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "installer/script/HotPath.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

// Strings hold at most this many 8-bit characters.
inline constexpr std::size_t MaxStringLength = 255;
// A declared array has elements 0 (reached without an index) to 100.
inline constexpr std::int32_t DeclaredArraySize = 100;
// Largest array a script may ask for; more is a run-time error, not an
// allocation that takes the machine's memory.
inline constexpr std::int32_t MaxArraySize = 1 << 20;

// One element of storage. Only the field of the variable's type is used.
struct Element {
    std::int32_t i = 0;
    std::uint8_t b = 0;  // a bool is one byte: 0 false, anything else true
    std::string s;
};

// A script variable and, unchanged, every value an expression yields.
struct TVar {
    std::string name;
    std::int32_t type = tkInt;
    bool isArray = false;
    // False for a place of a call's frame whose declaration has not run yet:
    // no lookup finds it.
    bool present = true;
    std::int32_t size = 0;  // elements 1..size of an array are its content
    Element single;         // the value of a single variable
    // An array's storage, indexes 0..Count()-1, kept by the array's type so
    // that an int costs 4 bytes and a bool one; only the type's own is used.
    std::vector<std::int32_t> ints;
    std::vector<std::uint8_t> bools;
    std::vector<std::string> strings;

    KOBOLD_HOT std::size_t Count() const
    {
        switch (type) {
        case tkInt: return ints.size();
        case tkBool: return bools.size();
        default: return strings.size();
        }
    }
    // The place of `index` in an array's storage, -1 meaning element 0 as an
    // access without index; false when it lies outside.
    KOBOLD_HOT bool Place(std::int32_t index, std::size_t& at) const
    {
        if (index == -1) index = 0;
        at = static_cast<std::size_t>(index);
        return index >= 0 && at < Count();
    }
    // The same for an int array, whose storage is `ints`.
    KOBOLD_HOT bool IntPlace(std::int32_t index, std::size_t& at) const
    {
        if (index == -1) index = 0;
        at = static_cast<std::size_t>(index);
        return index >= 0 && at < ints.size();
    }
    // Element `at` (< Count()) of an array, or the single value.
    Element ElementAt(std::size_t at) const;
    void SetElement(std::size_t at, const Element& value);
    // Count() becomes `count`: kept elements stay, new ones are empty.
    void ResizeElements(std::size_t count);
    // Count() becomes `count`, every element empty.
    void ResetElements(std::size_t count);
    // The element an access without index reaches: the value, or element 0.
    Element First() const { return !isArray ? single : (Count() ? ElementAt(0) : Element{}); }
};

// A list of variables: a call's frame, or the globals. Lookups take the first
// present record of a name; new records go to the end, and records never
// move, so references stay valid while a list grows.
using VarList = std::deque<TVar>;

TVar NewIntData(std::int32_t v);
TVar NewBoolData(std::uint8_t v);
TVar NewStringData(const std::string& s);
TVar NewStringData(std::string&& s);
TVar NewVariable(const std::string& name, std::int32_t type, bool isArray);

// The first byte of a value's storage, as conditions and the logical
// operators see it: an int's lowest byte, a bool's byte, a string's length.
std::uint8_t FirstByte(const TVar& value);
std::uint8_t FirstByte(const Element& element, std::int32_t type);

std::string CutString(std::string s);
// `target` becomes `s`, cut to MaxStringLength, with one move.
inline void MoveCut(std::string& target, std::string&& s)
{
    target = std::move(s);
    if (target.size() > MaxStringLength) target.resize(MaxStringLength);
}

// The first record of `name` in `list`, or none. Names are short and mostly
// differ in length or first letter: those are tested before whole names,
// byte by byte, since a library compare costs more than a short name.
inline TVar* FindVar(VarList& list, std::string_view name)
{
    const std::size_t length = name.size();
    const char* wanted = name.data();
    for (TVar& var : list) {
        if (var.name.size() != length || !var.present) continue;
        const char* have = var.name.data();
        std::size_t k = 0;
        while (k < length && have[k] == wanted[k]) ++k;
        if (k == length) return &var;
    }
    return nullptr;
}

}  // namespace kobold::script
