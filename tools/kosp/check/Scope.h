#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/kosp/check/ScriptFacts.h"

namespace kobold::kosp {

// The names one point of a function sees: its parameters, the locals it
// declared before that point (a function has one frame, so a declaration
// inside a block counts from there to the function's end), then the globals
// and the host's constants.
class Scope {
public:
    Scope(const ScriptFacts& facts, const script::TNode& function);

    void Declare(const script::TNode& declaration);
    std::optional<VarType> Find(const std::string& name) const;
    const ScriptFacts& facts() const { return facts_; }

private:
    const ScriptFacts& facts_;
    std::map<std::string, VarType> own_;
};

// The type an expression is known to have before it runs (none when it
// cannot be known: an array, an unknown name, a call without value, mixed
// operands).
std::optional<std::int32_t> KnownType(const script::TNode& expression, const Scope& scope);

// The name of a type for messages: "an int", "a bool", "a string".
const char* TypeName(std::int32_t type);

}  // namespace kobold::kosp
