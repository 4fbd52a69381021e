#pragma once

#include "installer/script/SyntaxTree.h"
#include "installer/script/Value.h"

namespace kobold::script {

// The two-operand operators on values. An operand that is an array takes
// part with its element 0. Mismatched types raise the run-time errors with the
// operator node's place.

// + - * / % : ints wrap in 32 bits; "+" joins strings (cut to 255).
Value Arithmetic(std::int32_t kind, const Value& left, const Value& right, const TNode& node);
// The int part of Arithmetic, also for compound assignments.
std::int32_t IntArithmetic(std::int32_t kind, std::int32_t a, std::int32_t b, const TNode& node);
// < > != == <= >= : a bool value.
Value Compare(std::int32_t kind, const Value& left, const Value& right, const TNode& node);
inline bool IsComparison(std::int32_t kind)
{
    return kind == tkLess || kind == tkGreater || kind == tkNotEqual || kind == tkEqual || kind == tkLessEqual ||
           kind == tkGreaterEqual;
}
// 1 when the ordering `order` (-1, 0, 1) satisfies the comparison `kind`, else 0.
std::int32_t CompareOrder(std::int32_t kind, int order);
// && || ! on the first bytes.
Value Logical(std::int32_t kind, const Value& left, const Value& right);
Value Not(const Value& operand);

}  // namespace kobold::script
