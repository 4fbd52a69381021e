/*
 * Applies the script's operators to values. Arithmetic and Compare insist on operands of one type
 * and raise a run-time error at the operator node otherwise. Compare first reduces the pair to -1,
 * 0 or 1 through Order, and CompareOrder then turns that into the answer for the operator at hand.
 * Logical and Not check no types and look at first bytes alone.
 */
#include "installer/script/Operators.h"

#include <algorithm>

#include "installer/script/RuntimeError.h"

namespace kobold::script {

namespace {

int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// Ordering of two values of one type: ints as signed numbers, bools by their
// byte, strings byte by byte (unsigned), a shorter prefix first.
int Order(const Value& a, const Value& b)
{
    switch (a.type) {
    case tkInt: return Sign((a.IntPart() > b.IntPart()) - (a.IntPart() < b.IntPart()));
    case tkBool: return Sign(a.BoolPart() - b.BoolPart());
    default: return Sign(a.StringPart().compare(b.StringPart()));  // compares as unsigned char
    }
}

}  // namespace

void DivisionByZeroAt(const TNode& node) { RaiseAt(runtime::DivisionByZero, node); }

Value Arithmetic(std::int32_t kind, const Value& left, const Value& right, const TNode& node)
{
    if (left.type != right.type) RaiseAt(runtime::ArithmeticMismatch, node);
    if (left.type == tkInt) return Value::Int(IntArithmetic(kind, left.IntPart(), right.IntPart(), node));
    // Strings only join; bools have no arithmetic.
    if (left.type == tkString && kind == tkPlus) {
        const std::string& a = left.StringPart();
        const std::string& b = right.StringPart();
        std::string joined;
        joined.reserve(std::min(MaxStringLength, a.size() + b.size()));
        // Capping the first part keeps the subtraction below from going under zero. With a limit
        // of 255, texts of 200 and 100 characters give 200 + 55.
        joined.append(a, 0, MaxStringLength);
        joined.append(b, 0, MaxStringLength - joined.size());
        return Value::String(std::move(joined));
    }
    RaiseAt(runtime::ArithmeticMismatch, node);
}

Value Compare(std::int32_t kind, const Value& left, const Value& right, const TNode& node)
{
    if (left.type != right.type) RaiseAt(runtime::ComparisonMismatch, node);
    return Value::Bool(static_cast<std::uint8_t>(CompareOrder(kind, Order(left, right))));
}

Value Logical(std::int32_t kind, const Value& left, const Value& right)
{
    // Both operands arrive already evaluated, so nothing can be short-circuited here.
    const bool a = left.FirstByte() != 0, b = right.FirstByte() != 0;
    return Value::Bool((kind == tkAnd ? (a && b) : (a || b)) ? 1 : 0);
}

Value Not(const Value& operand) { return Value::Bool(static_cast<std::uint8_t>(operand.FirstByte() ^ 1u)); }

}  // namespace kobold::script
