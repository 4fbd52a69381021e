/*
 * Keeps one slot per declared host function and gives the interpreter a prepared call for each.
 * Families fill the slots through Bind and Place, then Declare registers every function, bound or
 * not. CallOf picks the route: straight to the handler, through Logged, or to NotAvailable.
 * Families must be bound before Declare, because the route is chosen there.
 */
#include "installer/host/functions/HostFunctionSet.h"

#include <stdexcept>
#include <string>

#include "installer/host/functions/ActionLog.h"

namespace kobold::host {

// The slots are sized once and never grow, as prepared calls hold pointers to them. A slot's index
// is its function's number in HostFunctions().
HostFunctionSet::HostFunctionSet() : slots_(HostFunctions().size())
{
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].declared = &HostFunctions()[i];
        slots_[i].set = this;
    }
}

void HostFunctionSet::Place(int number, script::HostCall call)
{
    // at() throws for a number outside the table, so a bad row cannot write past the slots.
    Slot& slot = slots_.at(static_cast<std::size_t>(number));
    if (slot.call) throw std::logic_error(std::string("host function ") + slot.declared->name + " has two handlers");
    slot.call = call;
}

bool HostFunctionSet::Has(int number) const
{
    return number >= 0 && number < size() && slots_[static_cast<std::size_t>(number)].call;
}

// Pure values go straight to their handler; what the log may take passes
// through it, so a log opened after the program was prepared still gets it.
script::HostCall HostFunctionSet::CallOf(const Slot& slot) const
{
    // A HostCall carries its state as a plain void pointer; Logged and NotAvailable cast it back
    // to a const Slot and do not change it.
    void* place = const_cast<Slot*>(&slot);
    // Tested before the log, so Logged can rely on the slot having a handler.
    if (!slot.call) return {&NotAvailable, place};
    if (ActionLog::Logs(*slot.declared)) return {&Logged, place};
    return slot.call;
}

void HostFunctionSet::Declare(script::TCInterpreterEx& interpreter) const
{
    for (const HostConstant& constant : HostConstants()) interpreter.RegisterConstant(constant.name, constant.value);
    for (const Slot& slot : slots_) {
        const HostFunctionDeclaration& function = *slot.declared;
        std::vector<script::TParamDesc> descriptors(function.parameters.size());
        for (std::size_t i = 0; i < descriptors.size(); ++i)
            script::TCInterpreterEx::SetParamDesc(function.parameters[i].name, function.parameters[i].type, descriptors[i]);
        interpreter.RegisterHostFunction(function.name, function.resultType, descriptors, CallOf(slot));
    }
}

HostFunctionSet::Result HostFunctionSet::Logged(void* place, const script::HostArgs& args)
{
    const Slot& slot = *static_cast<const Slot*>(place);
    ActionLog* log = slot.set->log_;
    // The log is looked up at each call, so SetLog also takes effect after Declare.
    if (!log) return slot.call(args);
    const std::string call = ActionLog::Call(*slot.declared, args);
    try {
        Result result = slot.call(args);
        log->Line(call + (result ? " -> " + ActionLog::Value(*result) : std::string(" ok")));
        return result;
    } catch (const script::ScriptRuntimeError& e) {
        // exitSetup leaves its handler by this exception too, so it is logged as ending the run
        // and not as a failure. The exception goes on to the caller in both cases.
        log->Line(call + (std::string_view(slot.declared->name) == "exitSetup" ? " ends the run" : " failed: " + std::string(e.what())));
        throw;
    }
}

HostFunctionSet::Result HostFunctionSet::NotAvailable(void* place, const script::HostArgs&)
{
    const Slot& slot = *static_cast<const Slot*>(place);
    // The script gets no value back and no error is raised here; telling the user is left to the
    // callback, if one is set.
    if (slot.set->missing_) slot.set->missing_(slot.declared->name);
    return std::nullopt;
}

}  // namespace kobold::host
