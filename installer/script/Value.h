#pragma once

#include <memory>

#include "installer/script/TVar.h"

namespace kobold::script {

// What an expression yields while the tree is evaluated: an int, a bool or a
// string held directly, or an array as a full record. Cheap to move: no
// allocation for a number, and none for a short string.
struct Value {
    std::int32_t type = tkInt;
    std::int32_t i = 0;            // the int, or a bool's byte
    std::string s;                 // a single string, at most MaxStringLength bytes
    std::unique_ptr<TVar> array;   // an array; its name is empty

    static Value Int(std::int32_t v) { return Value{tkInt, v, {}, nullptr}; }
    static Value Bool(std::uint8_t b) { return Value{tkBool, b, {}, nullptr}; }
    static Value String(std::string s);
    static Value From(TVar&& var);
    // Becomes `var`'s value, moved in, keeping this value's storage where it can.
    void Take(TVar&& var);

    // Overwrite in place, keeping the string's storage for the next string.
    void SetInt(std::int32_t v)
    {
        type = tkInt;
        i = v;
        if (array) array.reset();
    }
    void SetBool(std::uint8_t b)
    {
        type = tkBool;
        i = b;
        if (array) array.reset();
    }
    void SetString(const std::string& text);  // cut to MaxStringLength

    bool IsArray() const { return array != nullptr; }
    // The element an operator reads: the value, or element 0 of an array.
    std::int32_t IntPart() const { return array ? array->First().i : i; }
    std::uint8_t BoolPart() const { return array ? array->First().b : static_cast<std::uint8_t>(i); }
    const std::string& StringPart() const;
    std::uint8_t FirstByte() const;
    TVar ToTVar() &&;
};

}  // namespace kobold::script
