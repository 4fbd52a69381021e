#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "installer/script/HostArgs.h"
#include "installer/script/HostPort.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::host {

class ActionLog;

// The handlers of the host functions, one slot per row of the declaration
// table, so a call reaches its handler by the number the interpreter gave the
// function when the table declared it: the set is the interpreter's host
// port, one step from the call to the handler.
class HostFunctionSet : public script::HostPort {
public:
    using Result = std::optional<script::TVar>;
    using Handler = std::function<Result(const script::HostArgs& args)>;
    // Told the name of a declared function whose family this host left out.
    using Missing = std::function<void(std::string_view name)>;

    HostFunctionSet();

    // Throws std::logic_error for a name that is not declared or that has a
    // handler already: each function is carried out in exactly one place.
    void Add(std::string_view name, Handler handler);

    // The handler of declared function `index`; nullptr when it has none.
    const Handler* Find(int index) const;
    int size() const { return static_cast<int>(handlers_.size()); }

    // The interpreter's calls come here from now on.
    void Attach(script::TCInterpreterEx& interpreter, Missing missing);
    Result ExecuteHostFunction(const script::TFuncEntry& function, script::VarList& frame) override;
    // Each call the log takes (ActionLog::Logs) is written to it from now on.
    void SetLog(ActionLog* log) { log_ = log; }

private:
    static Result Carry(const Handler& handler, const script::HostArgs& args);

    std::vector<Handler> handlers_;
    script::TCInterpreterEx* interpreter_ = nullptr;
    Missing missing_;
    ActionLog* log_ = nullptr;
};

}  // namespace kobold::host
