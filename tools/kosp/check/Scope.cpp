/*
 * Answers what type a name or an expression has without running the script. A Scope starts with
 * the function's parameters and grows by Declare as a walk reaches each declaration, so the order
 * of those calls decides what Find can see. KnownType works upwards from literals, names and
 * calls, and gives none as soon as a part it needs is unknown.
 */
#include "tools/kosp/check/Scope.h"

#include "installer/script/Operators.h"

namespace kobold::kosp {

using namespace kobold::script;

Scope::Scope(const ScriptFacts& facts, const TNode& function) : facts_(facts)
{
    // The parameter list is looked for as the function's second child; without one the scope
    // starts empty.
    const TNode* params = function.child ? function.child->next : nullptr;
    if (params && params->kind == tkParamList)
        for (const TNode* decl = params->child; decl; decl = decl->next) Declare(*decl);
}

void Scope::Declare(const TNode& declaration)
{
    const TNode* type = declaration.child;
    if (!type) return;
    // One declaration may name several variables of the same type. emplace keeps an entry that
    // exists, so the first declaration of a name stays in force.
    for (const TNode* name = type->next; name; name = name->next) own_.emplace(name->text, DeclaredType(*type));
}

std::optional<VarType> Scope::Find(const std::string& name) const
{
    const auto it = own_.find(name);
    // The function's own names come first and hide a global of the same name.
    if (it != own_.end()) return it->second;
    return facts_.Global(name);
}

namespace {

std::optional<std::int32_t> NameType(const TNode& ident, const Scope& scope)
{
    const std::optional<VarType> var = scope.Find(ident.text);
    // A whole array has no single type; an index on a single variable reaches its value.
    if (!var || (var->isArray && !ident.child)) return std::nullopt;
    return var->type;
}

std::optional<std::int32_t> CallType(const TNode& call, const Scope& scope)
{
    const Signature* function = scope.facts().Function(call.text);
    // Neither an unknown function nor one without a result gives a type.
    if (!function || function->resultType == tkVoid) return std::nullopt;
    return function->resultType;
}

std::optional<std::int32_t> ArithmeticType(const TNode& node, const Scope& scope)
{
    const TNode* left = node.child;
    const TNode* right = left ? left->next : nullptr;
    if (!right) return std::nullopt;
    const std::optional<std::int32_t> a = KnownType(*left, scope), b = KnownType(*right, scope);
    if (!a || !b || *a != *b) return std::nullopt;
    // The result has the operands' common type: 1 + 2 is an int and "a" + "b" a string, while "a"
    // - "b", true + true and 1 + "a" have none.
    if (*a == tkInt || (*a == tkString && node.kind == tkPlus)) return *a;
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> KnownType(const TNode& expression, const Scope& scope)
{
    switch (expression.kind) {
    case tkNumber: return tkInt;
    case tkStringLit: return tkString;
    case tkTrue:
    case tkFalse:
    // These give a bool whatever their operands are, so the operands are not looked at.
    case tkNot:
    case tkAnd:
    case tkOr: return tkBool;
    case tkIdent: return NameType(expression, scope);
    case tkCall: return CallType(expression, scope);
    default: break;
    }
    if (IsComparison(expression.kind)) return tkBool;
    if (IsArithmetic(expression.kind)) return ArithmeticType(expression, scope);
    return std::nullopt;
}

// Everything but int and bool is called a string, so it is meant for types that KnownType found,
// not for void.
const char* TypeName(std::int32_t type)
{
    switch (type) {
    case tkInt: return "an int";
    case tkBool: return "a bool";
    default: return "a string";
    }
}

}  // namespace kobold::kosp
