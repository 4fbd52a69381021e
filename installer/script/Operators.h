#pragma once

#include "installer/script/HotPath.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/Value.h"

namespace kobold::script {

// The two-operand operators on values. An operand that is an array takes
// part with its element 0. Mismatched types raise the run-time errors with the
// operator node's place.

// + - * / % : ints wrap in 32 bits; "+" joins strings (cut to 255).
Value Arithmetic(std::int32_t kind, const Value& left, const Value& right, const TNode& node);
// A division or remainder by zero at `node`.
[[noreturn]] void DivisionByZeroAt(const TNode& node);
// The int part of Arithmetic, also for compound assignments; inline, since
// every loop and call does it.
KOBOLD_HOT inline std::int32_t IntArithmetic(std::int32_t kind, std::int32_t a, std::int32_t b,
                                                         const TNode& node)
{
    const auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
    switch (kind) {
    case tkPlus:
    case tkPlusAssign: return wrap(std::int64_t{a} + b);
    case tkMinus:
    case tkMinusAssign: return wrap(std::int64_t{a} - b);
    case tkStar:
    case tkStarAssign: return wrap(std::int64_t{a} * b);
    case tkSlash:
    case tkSlashAssign:
        if (b == 0) DivisionByZeroAt(node);
        return wrap(std::int64_t{a} / b);  // truncates toward zero; INT_MIN / -1 wraps to INT_MIN
    default:  // % and %=
        if (b == 0) DivisionByZeroAt(node);
        return static_cast<std::int32_t>(std::int64_t{a} % b);  // sign of the dividend; INT_MIN % -1 is 0
    }
}
// < > != == <= >= : a bool value.
Value Compare(std::int32_t kind, const Value& left, const Value& right, const TNode& node);
// Whether `kind` is one of `kinds`, all below 64: one test of a bit.
template <typename... Kinds>
constexpr bool KindIn(std::int32_t kind, Kinds... kinds)
{
    const std::uint64_t set = ((std::uint64_t{1} << kinds) | ...);
    return static_cast<std::uint32_t>(kind) < 64 && ((set >> kind) & 1u) != 0;
}
inline bool IsComparison(std::int32_t kind)
{
    return KindIn(kind, tkLess, tkGreater, tkNotEqual, tkEqual, tkLessEqual, tkGreaterEqual);
}
// + - * / % of two values.
inline bool IsArithmetic(std::int32_t kind) { return KindIn(kind, tkPlus, tkMinus, tkStar, tkSlash, tkPercent); }
// 1 when the ordering `order` (-1, 0, 1) satisfies the comparison `kind`, else 0.
inline std::int32_t CompareOrder(std::int32_t kind, int order)
{
    switch (kind) {
    case tkLess: return order < 0;
    case tkGreater: return order > 0;
    case tkNotEqual: return order != 0;
    case tkEqual: return order == 0;
    case tkLessEqual: return order <= 0;
    default: return order >= 0;
    }
}
// && || ! on the first bytes.
Value Logical(std::int32_t kind, const Value& left, const Value& right);
Value Not(const Value& operand);

}  // namespace kobold::script
