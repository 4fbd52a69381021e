#include "installer/script/Value.h"

namespace kobold::script {

Value Value::String(std::string s)
{
    auto var = std::make_unique<TVar>();
    var->type = tkString;
    var->single.s = CutString(std::move(s));
    return Value{tkString, 0, std::move(var)};
}

Value Value::From(TVar&& var)
{
    if (!var.isArray && var.type == tkInt) return Int(var.single.i);
    if (!var.isArray && var.type == tkBool) return Bool(var.single.b);
    const std::int32_t type = var.type;
    auto rich = std::make_unique<TVar>(std::move(var));
    rich->name.clear();
    return Value{type, 0, std::move(rich)};
}

const std::string& Value::StringPart() const
{
    static const std::string none;
    return rich ? rich->First().s : none;
}

std::uint8_t Value::FirstByte() const
{
    if (rich) return kobold::script::FirstByte(*rich);
    return type == tkBool ? static_cast<std::uint8_t>(i) : static_cast<std::uint8_t>(static_cast<std::uint32_t>(i) & 0xFFu);
}

TVar Value::ToTVar() &&
{
    if (rich) return std::move(*rich);
    return type == tkBool ? NewBoolData(static_cast<std::uint8_t>(i)) : NewIntData(i);
}

}  // namespace kobold::script
