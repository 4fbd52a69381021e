/*
 * Predicts an operator's type error from what KnownType can tell about its two operands. It judges
 * the given node alone and does not descend, so the caller has to hand it each operator. An
 * operand of unknown type means silence, not a finding.
 */
#include "tools/kosp/check/OperandTypes.h"

#include "installer/script/Operators.h"
#include "installer/script/RuntimeError.h"

namespace kobold::kosp {

using namespace kobold::script;

void CheckOperands(const TNode& node, const Scope& scope, Findings& findings)
{
    const bool comparison = IsComparison(node.kind);
    if (!comparison && !IsArithmetic(node.kind)) return;
    const TNode* left = node.child;
    const TNode* right = left ? left->next : nullptr;
    if (!right) return;
    const std::optional<std::int32_t> a = KnownType(*left, scope), b = KnownType(*right, scope);
    if (!a || !b) return;
    // Stays empty for a pair that goes together: two ints, two strings joined with +, or a
    // comparison of two values of one type.
    std::string what;
    if (*a != *b) what = std::string(comparison ? "comparing " : "computing with ") + TypeName(*a) + " and " + TypeName(*b);
    else if (!comparison && *a == tkBool) what = "computing with bools";
    else if (!comparison && *a == tkString && node.kind != tkPlus) what = "strings only join with +: this";
    if (what.empty()) return;
    findings.push_back({node.line, node.column,
                        what + " is a run-time error (\"" +
                            (comparison ? runtime::ComparisonMismatch : runtime::ArithmeticMismatch) + "\")",
                        *a != *b ? "make both sides one type, e.g. with inttostr(...)" : "compute with ints"});
}

}  // namespace kobold::kosp
