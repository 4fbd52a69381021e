#include "installer/script/Operators.h"

#include <climits>

#include "installer/script/RuntimeError.h"

namespace kobold::script {

namespace {

std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Ordering of any two values of one type: ints as signed numbers, bools by
// their byte, strings byte by byte (unsigned), a shorter prefix first.
int Order(const Element& a, const Element& b, std::int32_t type)
{
    switch (type) {
    case tkInt: return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
    case tkBool: return a.b < b.b ? -1 : (a.b > b.b ? 1 : 0);
    default: {
        const int c = a.s.compare(b.s);  // std::string compares as unsigned char
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

}  // namespace

std::int32_t IntArithmetic(std::int32_t kind, std::int32_t a, std::int32_t b, const TNode& node)
{
    switch (kind) {
    case tkPlus:
    case tkPlusAssign: return Wrap(std::int64_t{a} + b);
    case tkMinus:
    case tkMinusAssign: return Wrap(std::int64_t{a} - b);
    case tkStar:
    case tkStarAssign: return Wrap(std::int64_t{a} * b);
    case tkSlash:
    case tkSlashAssign:
        if (b == 0) RaiseAt(runtime::DivisionByZero, node);
        return Wrap(std::int64_t{a} / b);  // truncates toward zero; INT_MIN / -1 wraps to INT_MIN
    default:  // % and %=
        if (b == 0) RaiseAt(runtime::DivisionByZero, node);
        return static_cast<std::int32_t>(std::int64_t{a} % b);  // sign of the dividend; INT_MIN % -1 is 0
    }
}

TVar Arithmetic(std::int32_t kind, const TVar& left, const TVar& right, const TNode& node)
{
    if (left.type != right.type) RaiseAt(runtime::ArithmeticMismatch, node);
    if (left.type == tkInt) return NewIntData(IntArithmetic(kind, left.First().i, right.First().i, node));
    // Strings only join; bools have no arithmetic.
    if (left.type == tkString && kind == tkPlus) {
        TVar joined;
        joined.type = tkString;
        joined.single.s.reserve(MaxStringLength);
        joined.single.s = left.First().s;
        joined.single.s.append(right.First().s, 0, MaxStringLength - std::min(MaxStringLength, joined.single.s.size()));
        return joined;
    }
    RaiseAt(runtime::ArithmeticMismatch, node);
}

TVar Compare(std::int32_t kind, const TVar& left, const TVar& right, const TNode& node)
{
    if (left.type != right.type) RaiseAt(runtime::ComparisonMismatch, node);
    return NewBoolData(static_cast<std::uint8_t>(CompareOrder(kind, Order(left.First(), right.First(), left.type))));
}

std::int32_t CompareOrder(std::int32_t kind, int order)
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

TVar Logical(std::int32_t kind, const TVar& left, const TVar& right)
{
    const bool a = FirstByte(left) != 0, b = FirstByte(right) != 0;
    return NewBoolData((kind == tkAnd ? (a && b) : (a || b)) ? 1 : 0);
}

TVar Not(const TVar& operand) { return NewBoolData(static_cast<std::uint8_t>(FirstByte(operand) ^ 1u)); }

}  // namespace kobold::script
