#pragma once

#include <memory>

#include "installer/script/TVar.h"

namespace kobold::script {

// What an expression yields while the tree is evaluated: an int or a bool
// held directly, or a string or array as a full record. Cheap to move, since
// ints and bools are by far the most common values.
struct Value {
    std::int32_t type = tkInt;
    std::int32_t i = 0;           // the int, or a bool's byte
    std::unique_ptr<TVar> rich;   // strings and arrays; its name is empty

    static Value Int(std::int32_t v) { return Value{tkInt, v, nullptr}; }
    static Value Bool(std::uint8_t b) { return Value{tkBool, b, nullptr}; }
    static Value String(std::string s);
    static Value From(TVar&& var);

    bool IsArray() const { return rich && rich->isArray; }
    // The element an operator reads: the value, or element 0 of an array.
    std::int32_t IntPart() const { return rich ? rich->First().i : i; }
    std::uint8_t BoolPart() const { return rich ? rich->First().b : static_cast<std::uint8_t>(i); }
    const std::string& StringPart() const;
    std::uint8_t FirstByte() const;
    TVar ToTVar() &&;
};

}  // namespace kobold::script
