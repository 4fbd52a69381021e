#pragma once

#include <optional>

#include "installer/script/TVar.h"

namespace kobold::script {

class HostArgs;

// A host function as its prepared call holds it: the handler and what the
// handler works on, so a call of it is one indirect call. The handler reads
// its arguments by their place (HostArgs) and gives a value or none.
struct HostCall {
    using Function = std::optional<TVar> (*)(void* state, const HostArgs& args);

    Function function = nullptr;
    void* state = nullptr;

    std::optional<TVar> operator()(const HostArgs& args) const { return function(state, args); }
    explicit operator bool() const { return function != nullptr; }
};

}  // namespace kobold::script
