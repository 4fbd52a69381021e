#pragma once

#include <cstdint>
#include <string>

#include "installer/script/TVar.h"

namespace kobold::script {

class TCInterpreterEx;

// The arguments of one call of a host function, by their place in the
// function's declaration: the call bound argument k to parameter k (a
// missing one to its type's empty value), so nothing is looked up by name.
// They read as the variable operations read (VariableStore.h): an int reads a
// bool's byte and 0 from a text, a bool the first byte of any value, a text
// "" from an int or bool; an array reads as its element 0.
class HostArgs {
public:
    HostArgs(TCInterpreterEx& interpreter, VarList& frame) : interpreter_(interpreter), frame_(frame) {}

    std::string Text(int k) const { return TextRef(k); }
    // The argument's own text while the call runs; `index` reaches an
    // element of an array (an index outside it is a run-time error) and is
    // ignored on a single value.
    const std::string& TextRef(int k, int index = -1) const;
    std::int32_t Int(int k) const;
    bool Bool(int k) const;
    // The whole argument, an array with its elements; an array's size.
    const TVar& Var(int k) const { return frame_.at(static_cast<std::size_t>(k)); }
    std::int32_t Size(int k) const { return Var(k).size; }

    // For the few functions that name a variable of the script.
    TCInterpreterEx& interpreter() const { return interpreter_; }
    VarList& frame() const { return frame_; }

private:
    TCInterpreterEx& interpreter_;
    VarList& frame_;
};

}  // namespace kobold::script
