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
    if (node.kind == tkNumber) {
        out.SetInt(node.cacheTag == NumberCached ? node.cache : ParseNumber(node));
        return true;
    }
    if (node.kind != tkIdent) return false;
    if (node.child) return ReadElementFast(node, frame, out);
    const TVar* var = Lookup(frame, node);
    if (!var || var->isArray) return false;
    switch (var->type) {
    case tkInt: out.SetInt(var->single.i); return true;
    case tkBool: out.SetBool(var->single.b); return true;
    default: out.SetString(var->single.s); return true;
    }
}

KOBOLD_HOT inline bool Evaluator::ReadPlainIntFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    if (node.kind == tkNumber) {
        out = node.cacheTag == NumberCached ? node.cache : ParseNumber(node);
        return true;
    }
    if (node.kind != tkIdent || node.child) return false;
    const TVar* var = Lookup(frame, node);
    if (!var || var->isArray || var->type != tkInt) return false;
    out = var->single.i;
    return true;
}

KOBOLD_HOT inline bool Evaluator::ReadIntFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    if (node.kind != tkIdent || !node.child) return ReadPlainIntFast(node, frame, out);
    const TVar* var = Lookup(frame, node);
    std::int32_t index = 0;
    std::size_t at = 0;
    if (!var || !var->isArray || var->type != tkInt || !ReadPlainIntFast(*node.child, frame, index) ||
        index == -1 || !var->IntPlace(index, at))  // index -1 reads the whole array
        return false;
    out = var->ints[at];
    return true;
}

KOBOLD_HOT inline bool Evaluator::ArithmeticFast(const TNode& node, Frame& frame, std::int32_t& out)
{
    if (ReadIntFast(node, frame, out)) return true;
    if (!IsArithmetic(node.kind)) return false;
    std::int32_t a = 0, b = 0;
    if (!node.child || !node.child->next || !ReadIntFast(*node.child, frame, a) ||
        !ReadIntFast(*node.child->next, frame, b))
        return false;
    out = IntArithmetic(node.kind, a, b, node);
    return true;
}

KOBOLD_HOT inline const std::string* Evaluator::ReadStringFast(const TNode& node, Frame& frame)
{
    if (node.kind == tkStringLit) return node.text.size() <= MaxStringLength ? &node.text : nullptr;
    if (node.kind != tkIdent || node.child) return nullptr;
    const TVar* var = Lookup(frame, node);
    return var && !var->isArray && var->type == tkString ? &var->single.s : nullptr;
}

KOBOLD_HOT inline bool Evaluator::ConditionIntFast(const TNode* node, Frame& frame, bool& holds)
{
    std::int32_t a = 0, b = 0;
    if (!node || !IsComparison(node->kind) || !node->child || !node->child->next ||
        !ArithmeticFast(*node->child, frame, a) || !ArithmeticFast(*node->child->next, frame, b))
        return false;
    holds = CompareOrder(node->kind, a < b ? -1 : (a > b ? 1 : 0)) != 0;
    return true;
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
    if (!target || !target->next || !ArithmeticFast(*target->next, frame, value)) return false;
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

KOBOLD_HOT inline bool Evaluator::CompoundFast(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target || target->child || !target->next) return false;
    TVar* var = Lookup(frame, *target);
    std::int32_t value = 0;
    if (!var || var->isArray || var->type != tkInt || !ArithmeticFast(*target->next, frame, value)) return false;
    var->single.i = IntArithmetic(node.kind, var->single.i, value, node);
    return true;
}

KOBOLD_HOT inline bool Evaluator::StepFast(const TNode& node, Frame& frame)
{
    const TNode* target = node.child;
    if (!target || target->child) return false;
    TVar* var = Lookup(frame, *target);
    if (!var || var->isArray || var->type != tkInt) return false;
    var->single.i = IntArithmetic(tkPlus, var->single.i, node.kind == tkIncrement ? 1 : -1, node);
    return true;
}

}  // namespace kobold::script
