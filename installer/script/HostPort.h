#pragma once

#include <optional>

#include "installer/script/FunctionEntry.h"
#include "installer/script/TVar.h"

namespace kobold::script {

// Where evaluation hands a call it cannot run itself: a host function, with
// its arguments bound in `frame`, or an unknown name (an event handler, or a
// program that skipped the pre-check), whose entry has a name only. No
// result: the call has no value.
class HostPort {
public:
    virtual std::optional<TVar> ExecuteHostFunction(const TFuncEntry& function, VarList& frame) = 0;

protected:
    ~HostPort() = default;
};

}  // namespace kobold::script
