/*
 * Sorts syntax tree nodes into the cases evaluation has fast paths for and stores the result in
 * the node. ShapeNode looks at a node's kind, its first child and that child's next sibling, so
 * the children must be attached before it runs. Number literals take their own route through
 * NumberLiteralValue, which also supplies the value kept in the node's cache. Whatever fits no
 * case becomes Other, and ForgetShapes resets the shapes but leaves cached values alone.
 */
#include "installer/script/NodeShape.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "installer/script/CacheTags.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {

// An operator with two operands; `numberRight` when the right one is a
// number literal.
NodeShape OperatorShape(std::int32_t kind, bool numberRight)
{
    switch (kind) {
    case tkPlus: return numberRight ? NodeShape::PlusNumber : NodeShape::Plus;
    case tkMinus: return numberRight ? NodeShape::MinusNumber : NodeShape::Minus;
    case tkStar: return numberRight ? NodeShape::TimesNumber : NodeShape::Times;
    case tkSlash: return numberRight ? NodeShape::DivideNumber : NodeShape::Divide;
    case tkPercent: return numberRight ? NodeShape::RemainderNumber : NodeShape::Remainder;
    case tkLess: return numberRight ? NodeShape::LessNumber : NodeShape::Less;
    case tkGreater: return numberRight ? NodeShape::GreaterNumber : NodeShape::Greater;
    case tkNotEqual: return numberRight ? NodeShape::NotEqualNumber : NodeShape::NotEqual;
    case tkEqual: return numberRight ? NodeShape::EqualNumber : NodeShape::Equal;
    case tkLessEqual: return numberRight ? NodeShape::LessEqualNumber : NodeShape::LessEqual;
    case tkGreaterEqual: return numberRight ? NodeShape::GreaterEqualNumber : NodeShape::GreaterEqual;
    default: return NodeShape::Other;
    }
}

NodeShape StatementShape(std::int32_t kind)
{
    switch (kind) {
    case tkAssign: return NodeShape::Assign;
    case tkPlusAssign: return NodeShape::PlusAssign;
    case tkMinusAssign: return NodeShape::MinusAssign;
    case tkStarAssign: return NodeShape::TimesAssign;
    case tkSlashAssign: return NodeShape::DivideAssign;
    case tkPercentAssign: return NodeShape::RemainderAssign;
    case tkIncrement: return NodeShape::Increment;
    case tkDecrement: return NodeShape::Decrement;
    default: return NodeShape::Other;
    }
}

// Reads the literal's text instead of its shape, so the answer does not depend on whether the
// operand was shaped before its operator. A literal out of range, such as 99999999999, makes "a +
// 99999999999" a Plus and not a PlusNumber.
bool IsNumber(const TNode* node)
{
    std::int32_t value = 0;
    return node && node->kind == tkNumber && NumberLiteralValue(node->text, value);
}

// The shape of any node but a number literal.
NodeShape SyntacticShape(const TNode& node)
{
    const TNode* target = node.child;
    if (node.kind == tkIdent) return target ? NodeShape::Element : NodeShape::Name;
    // Handled ahead of the other statements because a plain assignment may have an indexed target:
    // "a[1] = 2" is Assign, while "a[1] += 2" ends as Other below.
    if (node.kind == tkAssign) return target && target->next ? NodeShape::Assign : NodeShape::Other;
    const NodeShape statement = StatementShape(node.kind);
    if (statement != NodeShape::Other) {
        // The target's child is its index expression and the target's next sibling is the assigned
        // value, which "++" and "--" do not have.
        const bool plainTarget = target && !target->child;
        const bool step = statement == NodeShape::Increment || statement == NodeShape::Decrement;
        return plainTarget && (step || target->next) ? statement : NodeShape::Other;
    }
    // An operator missing an operand is left to the general rules.
    return node.child && node.child->next ? OperatorShape(node.kind, IsNumber(node.child->next)) : NodeShape::Other;
}

}  // namespace

bool NumberLiteralValue(const std::string& text, std::int32_t& value)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // The value decides, not the number of digits: leading zeros are fine.
    // Past the range the value stays just beyond it, so it cannot overflow.
    constexpr std::int64_t Beyond = std::int64_t{INT32_MAX} + 2;
    std::int64_t v = 0;
    if (i >= text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        // The cap is 2147483649, one more than the largest magnitude allowed. "-2147483648" stays
        // under it and is accepted, while "9999999999" sticks at the cap and is out of range with
        // either sign.
        v = std::min(Beyond, v * 10 + (text[i] - '0'));
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    // Written on success only; a caller's variable keeps its old content when the text is refused.
    value = static_cast<std::int32_t>(v);
    return true;
}

void ShapeNode(const TNode& node)
{
    if (node.kind == tkNumber) {
        std::int32_t value = 0;
        const bool valid = NumberLiteralValue(node.text, value);
        if (valid) {
            node.cache = value;
            node.cacheTag = NumberCached;
        }
        node.shape = valid ? NodeShape::Number : NodeShape::Other;
        return;
    }
    node.shape = SyntacticShape(node);
}

// These pin the order of the enumerators, which the range tests in NumberOnTheRight depend on.
static_assert(NumberOnTheRight(NodeShape::PlusNumber) && NumberOnTheRight(NodeShape::GreaterEqualNumber));
static_assert(!NumberOnTheRight(NodeShape::Plus) && !NumberOnTheRight(NodeShape::Less) && !NumberOnTheRight(NodeShape::Assign));

void ForgetShapes(const TNode* root)
{
    // An explicit stack replaces recursion, so long sibling chains cannot exhaust the call stack.
    // Null links are pushed freely and skipped when popped, which also covers a null root.
    std::vector<const TNode*> pending{root};
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        node->shape = NodeShape::Unknown;
        pending.push_back(node->next);
        pending.push_back(node->child);
    }
}

}  // namespace kobold::script
