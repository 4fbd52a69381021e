#include "installer/script/NodeShape.h"

#include <algorithm>
#include <climits>

#include "installer/script/CacheTags.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {

NodeShape OperatorShape(std::int32_t kind)
{
    switch (kind) {
    case tkPlus: return NodeShape::Plus;
    case tkMinus: return NodeShape::Minus;
    case tkStar: return NodeShape::Times;
    case tkSlash: return NodeShape::Divide;
    case tkPercent: return NodeShape::Remainder;
    case tkLess: return NodeShape::Less;
    case tkGreater: return NodeShape::Greater;
    case tkNotEqual: return NodeShape::NotEqual;
    case tkEqual: return NodeShape::Equal;
    case tkLessEqual: return NodeShape::LessEqual;
    case tkGreaterEqual: return NodeShape::GreaterEqual;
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

// The shape of any node but a number literal.
NodeShape SyntacticShape(const TNode& node)
{
    if (node.kind == tkIdent) return node.child ? NodeShape::Element : NodeShape::Name;
    const NodeShape statement = StatementShape(node.kind);
    if (statement != NodeShape::Other) return node.child ? statement : NodeShape::Other;
    // An operator missing an operand is left to the general rules.
    return node.child && node.child->next ? OperatorShape(node.kind) : NodeShape::Other;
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
        v = std::min(Beyond, v * 10 + (text[i] - '0'));
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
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

}  // namespace kobold::script
