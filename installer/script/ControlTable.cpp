/*
 * Keeps script controls in a list whose positions, counted from 1, are their numbers, and turns a
 * control's event into a script call.
 */
#include "installer/script/ControlTable.h"

#include "installer/script/TCInterpreterEx.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

int ControlTable::AddControl(std::unique_ptr<ScriptControl> control, const std::string& handler,
                             const std::string& name)
{
    if (entries_.size() >= static_cast<std::size_t>(Capacity)) return 0;
    entries_.push_back(TControlEntry{std::move(control), handler, name});
    return ControlCount();
}

int ControlTable::FindControlByName(const std::string& name) const
{
    // Exact comparison; of controls with equal names the one added first is found.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].controlName == name) return static_cast<int>(i + 1);
    return 0;
}

int ControlTable::FindControlByObject(const void* object) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].control && entries_[i].control->Object() == object) return static_cast<int>(i + 1);
    return 0;
}

void ControlTable::RemoveControl(int number)
{
    if (number < 1 || number > ControlCount()) return;
    // Later controls move down by one: once 2 is removed, the former 3 is 2. A number must not be
    // kept across a removal.
    entries_.erase(entries_.begin() + (number - 1));
}

void ControlEvent(TCInterpreterEx& interpreter, ControlTable& table, const void* sender)
{
    const int number = table.FindControlByObject(sender);
    if (number == 0) return;
    // Copied first: the handler may remove this very control.
    const TControlEntry& entry = table.Entry(number);
    // The call is built as a small tree of its own, a call node with a string literal as its
    // child, and lives until CallFunction returns.
    SyntaxTree call;
    TNode* node = call.NewNode(tkCall, entry.handler);
    node->child = call.NewNode(tkStringLit, entry.controlName);
    VarList noFrame;
    interpreter.CallFunction(*node, noFrame);
}

}  // namespace kobold::script
