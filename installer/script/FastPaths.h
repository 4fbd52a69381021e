#pragma once

// The fast paths of evaluation (see Evaluator.h), inlined where evaluation
// uses them. They read variables and literals only before they store: no
// side effects, no messages. When one cannot decide it answers "not here",
// and its slow path evaluates the node from the start.
//
// The statements here (AssignFast, CompoundFast, StepFast) take an int
// variable or an element of an int array as target, and an int read or one
// operator on two (ArithmeticFast) as value.
#include "installer/script/Evaluator.h"
#include "installer/script/Operators.h"

namespace kobold::script {

KOBOLD_HOT inline bool Evaluator::ReadFast(const TNode& node, Frame& frame, Value& out)
{
    switch (node.shape) {
    case NodeShape::Number: out.SetInt(node.cache); return true;
    case NodeShape::Element: return ReadElementFast(node, frame, out);
    case NodeShape::Name: break;
    default: return false;
    }
    const TVar* var = Lookup(frame, node);
    if (!var || var->isArray) return false;
    switch (var->type) {
    case tkInt: out.SetInt(var->single.i); return true;
    case tkBool: out.SetBool(var->single.b); return true;
    default: out.SetString(var->single.s); return true;
    }
}

// A plain name's value when it is a single int.
KOBOLD_HOT inline bool Evaluator::IntNameFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    const TVar* var = Lookup(frame, node);
    if (!var || var->isArray || var->type != tkInt) return false;
    out = var->single.i;
    return true;
}

KOBOLD_HOT inline bool Evaluator::ReadPlainIntFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    switch (node.shape) {
    case NodeShape::Number: out = node.cache; return true;
    case NodeShape::Name: return IntNameFast(node, frame, out);
    default: return false;
    }
}

// An element of an int array whose index is a number or a plain int name.
KOBOLD_HOT inline bool Evaluator::IntElementFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    const TVar* var = Lookup(frame, node);
    std::int32_t index = 0;
    std::size_t at = 0;
    if (!var || !var->isArray || var->type != tkInt || !ReadPlainIntFast(*node.child, frame, index) ||
        index == -1 || !var->IntPlace(index, at))  // index -1 reads the whole array
        return false;
    out = var->ints[at];
    return true;
}

KOBOLD_HOT inline bool Evaluator::ReadIntFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    switch (node.shape) {
    case NodeShape::Number: out = node.cache; return true;
    case NodeShape::Name: return IntNameFast(node, frame, out);
    case NodeShape::Element: return IntElementFast(node, frame, out);
    default: return false;
    }
}

// + - * / % of two int reads (the right one a number literal's value for
// the ...Number shapes). The operands are read before the operator is
// chosen, so each read is inlined once.
KOBOLD_HOT inline bool Evaluator::IntOperationFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    std::int32_t a = 0, b = 0;
    if (!ReadIntFast(*node.child, frame, a)) return false;
    if (NumberOnTheRight(node.shape)) b = node.child->next->cache;
    else if (!ReadIntFast(*node.child->next, frame, b)) return false;
    switch (node.shape) {
    case NodeShape::Plus:
    case NodeShape::PlusNumber: out = IntArithmetic(tkPlus, a, b, node); return true;
    case NodeShape::Minus:
    case NodeShape::MinusNumber: out = IntArithmetic(tkMinus, a, b, node); return true;
    case NodeShape::Times:
    case NodeShape::TimesNumber: out = IntArithmetic(tkStar, a, b, node); return true;
    case NodeShape::Divide:
    case NodeShape::DivideNumber: out = IntArithmetic(tkSlash, a, b, node); return true;
    default: out = IntArithmetic(tkPercent, a, b, node); return true;
    }
}

KOBOLD_HOT inline bool Evaluator::ArithmeticFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    switch (node.shape) {
    case NodeShape::Number: out = node.cache; return true;
    case NodeShape::Name: return IntNameFast(node, frame, out);
    case NodeShape::Element: return IntElementFast(node, frame, out);
    default: return IsIntOperation(node.shape) && IntOperationFast(node, frame, out);
    }
}

KOBOLD_HOT inline const std::string* Evaluator::ReadStringFast(const TNode& node, Frame& frame)
{
    if (node.kind == tkStringLit) return node.text.size() <= MaxStringLength ? &node.text : nullptr;
    if (node.kind != tkIdent || node.child) return nullptr;
    const TVar* var = Lookup(frame, node);
    return var && !var->isArray && var->type == tkString ? &var->single.s : nullptr;
}

// A comparison of the token kind `Kind` on two ArithmeticFast values (the
// right one a number literal's when `NumberRight`).
template <std::int32_t Kind, bool NumberRight>
KOBOLD_HOT inline bool Evaluator::CompareIntsFast(const TNode& node, Frame& frame, bool& holds)
{
    std::int32_t a = 0, b = 0;
    if (!ArithmeticFast(*node.child, frame, a)) return false;
    if constexpr (NumberRight) b = node.child->next->cache;
    else if (!ArithmeticFast(*node.child->next, frame, b)) return false;
    holds = CompareOrder(Kind, a < b ? -1 : (a > b ? 1 : 0)) != 0;
    return true;
}

KOBOLD_HOT inline bool Evaluator::ConditionIntFast(const TNode* node, Frame& frame, bool& holds)
{
    if (!node) return false;
    switch (node->shape) {
    case NodeShape::Less: return CompareIntsFast<tkLess, false>(*node, frame, holds);
    case NodeShape::Greater: return CompareIntsFast<tkGreater, false>(*node, frame, holds);
    case NodeShape::NotEqual: return CompareIntsFast<tkNotEqual, false>(*node, frame, holds);
    case NodeShape::Equal: return CompareIntsFast<tkEqual, false>(*node, frame, holds);
    case NodeShape::LessEqual: return CompareIntsFast<tkLessEqual, false>(*node, frame, holds);
    case NodeShape::GreaterEqual: return CompareIntsFast<tkGreaterEqual, false>(*node, frame, holds);
    case NodeShape::LessNumber: return CompareIntsFast<tkLess, true>(*node, frame, holds);
    case NodeShape::GreaterNumber: return CompareIntsFast<tkGreater, true>(*node, frame, holds);
    case NodeShape::NotEqualNumber: return CompareIntsFast<tkNotEqual, true>(*node, frame, holds);
    case NodeShape::EqualNumber: return CompareIntsFast<tkEqual, true>(*node, frame, holds);
    case NodeShape::LessEqualNumber: return CompareIntsFast<tkLessEqual, true>(*node, frame, holds);
    case NodeShape::GreaterEqualNumber: return CompareIntsFast<tkGreaterEqual, true>(*node, frame, holds);
    default: return false;
    }
}

KOBOLD_HOT inline bool Evaluator::ConditionStringsFast(const TNode* node, Frame& frame, bool& holds)
{
    if (!node || !IsComparison(node->kind) || !node->child || !node->child->next) return false;
    const std::string* left = ReadStringFast(*node->child, frame);
    const std::string* right = left ? ReadStringFast(*node->child->next, frame) : nullptr;
    if (!right) return false;
    holds = CompareOrder(node->kind, left->compare(*right)) != 0;
    return true;
}

// Statements on ints.
KOBOLD_HOT inline bool Evaluator::AssignFast(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    std::int32_t value = 0;
    if (!ArithmeticFast(*target->next, frame, value)) return false;
    TVar* var = Lookup(frame, *target);
    if (!var) return false;
    if (!target->child) {
        if (var->isArray) return false;
        if (var->type != tkInt) {
            var->single = Element{};
            var->type = tkInt;
        }
        var->single.i = value;
        return true;
    }
    std::int32_t index = 0;
    std::size_t at = 0;
    if (!var->isArray || var->type != tkInt || !ArithmeticFast(*target->child, frame, index) || index == -1 ||
        !var->IntPlace(index, at))  // a script's -1 is outside the array: the slow path says so
        return false;
    var->ints[at] = value;
    return true;
}

template <std::int32_t Kind>
KOBOLD_HOT inline bool Evaluator::CompoundFast(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    TVar* var = Lookup(frame, *target);
    std::int32_t value = 0;
    if (!var || var->isArray || var->type != tkInt || !ArithmeticFast(*target->next, frame, value)) return false;
    var->single.i = IntArithmetic(Kind, var->single.i, value, node);
    return true;
}

template <std::int32_t Step>
KOBOLD_HOT inline bool Evaluator::StepFast(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    TVar* var = Lookup(frame, *target);
    if (!var || var->isArray || var->type != tkInt) return false;
    var->single.i = IntArithmetic(tkPlus, var->single.i, Step, node);
    return true;
}

// An assignment, compound assignment or step on ints done at once; false
// when it is none of those or its fast path cannot decide.
KOBOLD_HOT inline bool Evaluator::StatementFast(const TNode& node, Frame& frame)
{
    switch (node.shape) {
    case NodeShape::Assign: return AssignFast(node, frame);
    case NodeShape::Increment: return StepFast<1>(node, frame);
    case NodeShape::Decrement: return StepFast<-1>(node, frame);
    case NodeShape::PlusAssign: return CompoundFast<tkPlusAssign>(node, frame);
    case NodeShape::MinusAssign: return CompoundFast<tkMinusAssign>(node, frame);
    case NodeShape::TimesAssign: return CompoundFast<tkStarAssign>(node, frame);
    case NodeShape::DivideAssign: return CompoundFast<tkSlashAssign>(node, frame);
    case NodeShape::RemainderAssign: return CompoundFast<tkPercentAssign>(node, frame);
    default: return false;
    }
}

}  // namespace kobold::script
