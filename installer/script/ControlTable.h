#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kobold::script {

class TCInterpreterEx;

// A window control that a host function made for a script. The table owns it;
// destroying the handle destroys the control. What the object is belongs to
// the host.
class ScriptControl {
public:
    virtual ~ScriptControl() = default;
    virtual const void* Object() const = 0;
};

struct TControlEntry {
    std::unique_ptr<ScriptControl> control;
    std::string handler;      // script function its events call; empty for none
    std::string controlName;  // the name scripts use for it
};

// The controls scripts created, numbered from 1; 0 means "not found".
class ControlTable {
public:
    static constexpr int Capacity = 1000;

    // The new entry's number, or 0 when the table is full (the control is then
    // destroyed at once).
    int AddControl(std::unique_ptr<ScriptControl> control, const std::string& handler, const std::string& name);
    int FindControlByName(const std::string& name) const;
    int FindControlByObject(const void* object) const;
    void RemoveControl(int number);
    void Clear() { entries_.clear(); }

    int ControlCount() const { return static_cast<int>(entries_.size()); }
    TControlEntry& Entry(int number) { return entries_.at(static_cast<std::size_t>(number - 1)); }

private:
    std::vector<TControlEntry> entries_;
};

// The event handler of script controls: calls the entry's handler function
// with the control's name as its one argument; the value is dropped. A sender
// that is not in the table does nothing.
void ControlEvent(TCInterpreterEx& interpreter, ControlTable& table, const void* sender);

}  // namespace kobold::script
