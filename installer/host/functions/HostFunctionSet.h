#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "installer/host/tables/HostFunctionTable.h"
#include "installer/package/TXML.h"
#include "installer/script/HostArgs.h"
#include "installer/script/RuntimeError.h"
#include "installer/script/TCInterpreterEx.h"
#include "installer/script/TypedHostCall.h"

namespace kobold::host {

class ActionLog;

// The handlers a host has bound, one place per declared function, and the
// calls the interpreter is given for them: a function's prepared call holds
// its handler and the state the handler works on, so a script's call is one
// indirect call. A function whose family the host left out answers that it
// is not available; one that goes into the --log passes through the log.
class HostFunctionSet {
public:
    using Result = std::optional<script::TVar>;
    // Told the name of a declared function whose family this host left out.
    using Missing = std::function<void(std::string_view name)>;

    HostFunctionSet();
    HostFunctionSet(const HostFunctionSet&) = delete;
    HostFunctionSet& operator=(const HostFunctionSet&) = delete;

    // Binds every row of `Family` to its handler working on `state`; a
    // function bound twice is a logic error (each is carried out in one place).
    template <typename Family, typename State>
    void Bind(State& state)
    {
        Family::Each([this, &state]<typename Row>() {
            static_assert(std::is_same_v<typename RowSignature<Row>::StateType, State>, "the family's state");
            Place(Row::name.number, {&Guarded<&Row::Run>, &state});
        });
    }
    // Keeps what a family's handlers work on as long as the set.
    void Keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }

    bool Has(int number) const;
    int size() const { return static_cast<int>(slots_.size()); }

    // Declares the constants and functions to `interpreter` (during its
    // OnInitialize), each function with its call.
    void Declare(script::TCInterpreterEx& interpreter) const;
    void SetMissing(Missing missing) { missing_ = std::move(missing); }
    // Each call the log takes (ActionLog::Logs) is written to it from now on.
    void SetLog(ActionLog* log) { log_ = log; }

private:
    struct Slot {
        script::HostCall call;
        const HostFunctionDeclaration* declared = nullptr;
        const HostFunctionSet* set = nullptr;
    };

    // A package another program changes under a run is the script's error, not the end of the program.
    template <auto F>
    static Result Guarded(void* state, const script::HostArgs& args)
    {
        try {
            return script::TypedHostCall<F>::Call(state, args);
        } catch (const package::PackageError& e) {
            script::Raise(e.what());
        }
    }
    static Result Logged(void* slot, const script::HostArgs& args);
    static Result NotAvailable(void* slot, const script::HostArgs& args);

    void Place(int number, script::HostCall call);
    script::HostCall CallOf(const Slot& slot) const;

    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<void>> kept_;
    Missing missing_;
    ActionLog* log_ = nullptr;
};

}  // namespace kobold::host
