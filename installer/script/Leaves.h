/*
 * Evaluates small expressions straight from the frame, in layers. PlainInt takes a number or a
 * single int, IntLeaf adds an array element, IntPure adds one operator on two such leaves, and
 * CompareInt compares two IntPure values. CompareStrings does the same for two texts from
 * StringLeaf, while Leaf fills a Value of whichever type it finds. The int readers and the
 * comparisons write their result only on success.
 */
#pragma once

// The leaf readers of the interpreter, inlined where evaluation uses them.
// They read variables and literals only: no side effects, no messages. When
// one cannot decide it answers "not here", and the general way evaluates the
// node from the start.
#include "installer/script/HotPath.h"
#include "installer/script/Operators.h"
#include "installer/script/TCInterpreterEx.h"

namespace kobold::script {

KOBOLD_HOT inline bool TCInterpreterEx::Leaf(const TNode& node, Frame& frame, Value& out)
{
    if (node.kind == tkNumber) {
        // cache counts only under the NumberCached tag; otherwise the literal has to be parsed
        // first.
        out.SetInt(node.cacheTag == NumberCached ? node.cache : ParseNumber(node));
        return true;
    }
    if (node.kind != tkIdent) return false;
    if (node.child) return ElementLeaf(node, frame, out);
    const TVar* var = Lookup(frame, node);
    if (!var || var->isArray) return false;
    switch (var->type) {
    case tkInt: out.SetInt(var->single.i); return true;
    case tkBool: out.SetBool(var->single.b); return true;
    default: out.SetString(var->single.s); return true;
    }
}

KOBOLD_HOT inline bool TCInterpreterEx::PlainInt(const TNode& node, Frame& frame, std::int32_t& out)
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

KOBOLD_HOT inline bool TCInterpreterEx::IntLeaf(const TNode& node, Frame& frame, std::int32_t& out)
{
    if (node.kind != tkIdent || !node.child) return PlainInt(node, frame, out);
    const TVar* var = Lookup(frame, node);
    std::int32_t index = 0;
    std::size_t at = 0;
    // The index may be only a literal or a single int: a[i] is read here, a[i + 1] and a[b[0]] are
    // not. IntPlace comes last because it needs the index, and at is valid only once it succeeds.
    if (!var || !var->isArray || var->type != tkInt || !PlainInt(*node.child, frame, index) ||
        index == -1 || !var->IntPlace(index, at))  // index -1 reads the whole array
        return false;
    out = var->ints[at];
    return true;
}

KOBOLD_HOT inline bool TCInterpreterEx::IntPure(const TNode& node, Frame& frame, std::int32_t& out)
{
    // For i + 1 with i = 4, IntLeaf refuses the operator node, then the operands give a = 4 and b
    // = 1, and out becomes 5. In (i + 1) * 2 the left operand is itself an operator, so the whole
    // node is refused.
    if (IntLeaf(node, frame, out)) return true;
    if (!IsArithmetic(node.kind)) return false;
    std::int32_t a = 0, b = 0;
    if (!node.child || !node.child->next || !IntLeaf(*node.child, frame, a) ||
        !IntLeaf(*node.child->next, frame, b))
        return false;
    out = IntArithmetic(node.kind, a, b, node);
    return true;
}

KOBOLD_HOT inline const std::string* TCInterpreterEx::StringLeaf(const TNode& node, Frame& frame)
{
    // A literal over the limit is refused, not cut. The pointer leads to the node's or variable's
    // own text, so use it before that text can change.
    if (node.kind == tkStringLit) return node.text.size() <= MaxStringLength ? &node.text : nullptr;
    if (node.kind != tkIdent || node.child) return nullptr;
    const TVar* var = Lookup(frame, node);
    return var && !var->isArray && var->type == tkString ? &var->single.s : nullptr;
}

KOBOLD_HOT inline bool TCInterpreterEx::CompareInt(const TNode* node, Frame& frame, bool& holds)
{
    std::int32_t a = 0, b = 0;
    if (!node || !IsComparison(node->kind) || !node->child || !node->child->next ||
        !IntPure(*node->child, frame, a) || !IntPure(*node->child->next, frame, b))
        return false;
    // The order is chosen by comparing, since a - b could overflow, as with a = -2147483648 and b
    // = 1.
    holds = CompareOrder(node->kind, a < b ? -1 : (a > b ? 1 : 0)) != 0;
    return true;
}

KOBOLD_HOT inline bool TCInterpreterEx::CompareStrings(const TNode* node, Frame& frame, bool& holds)
{
    if (!node || !IsComparison(node->kind) || !node->child || !node->child->next) return false;
    const std::string* left = StringLeaf(*node->child, frame);
    // A null left side leaves right null too, so the one check below covers both.
    const std::string* right = left ? StringLeaf(*node->child->next, frame) : nullptr;
    if (!right) return false;
    // compare goes byte by byte, so case counts: "B" comes before "a".
    holds = CompareOrder(node->kind, left->compare(*right)) != 0;
    return true;
}

}  // namespace kobold::script
