/*
 * Finds expressions that a reader used to C would group differently from the script language.
 * Check compares a node's operator with those of its direct operands by C's levels, then looks at
 * the tokens between the two for written parentheses. The finding shows the expression through
 * Reading, and Why explains it by the language's own levels. The lookup relies on a node carrying
 * the line and column of its operator's token.
 */
#include "tools/kosp/check/OperatorLevels.h"

#include "installer/script/Operators.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

bool IsBinary(std::int32_t kind) { return IsArithmetic(kind) || IsComparison(kind) || kind == tkAnd || kind == tkOr; }

// How tightly C binds an operator (higher binds tighter).
int CLevel(std::int32_t kind)
{
    // Only the order of the numbers matters, as they are compared with each other and never with
    // those of OwnLevel.
    switch (kind) {
    case tkStar:
    case tkSlash:
    case tkPercent: return 10;
    case tkPlus:
    case tkMinus: return 9;
    case tkLess:
    case tkGreater:
    case tkLessEqual:
    case tkGreaterEqual: return 7;
    case tkEqual:
    case tkNotEqual: return 6;
    case tkAnd: return 4;
    case tkOr: return 3;
    default: return 12;  // "!" binds tightest of all in C
    }
}

// The script language's levels, loosest first.
int OwnLevel(std::int32_t kind)
{
    if (kind == tkPlus || kind == tkMinus) return 1;
    if (kind == tkStar || kind == tkSlash || kind == tkPercent) return 2;
    if (kind == tkOr) return 3;
    if (kind == tkAnd) return 4;
    return 5;
}

// Covers the binary operators; any other kind comes out as "!", so it is to be asked only about
// operators.
const char* Symbol(std::int32_t kind)
{
    switch (kind) {
    case tkPlus: return "+";
    case tkMinus: return "-";
    case tkStar: return "*";
    case tkSlash: return "/";
    case tkPercent: return "%";
    case tkLess: return "<";
    case tkGreater: return ">";
    case tkLessEqual: return "<=";
    case tkGreaterEqual: return ">=";
    case tkEqual: return "==";
    case tkNotEqual: return "!=";
    case tkAnd: return "&&";
    case tkOr: return "||";
    default: return "!";
    }
}

// Puts parentheses around an operand that is itself an operator, so a + 1 == b is shown as a + (1
// == b). A missing operand becomes "?".
std::string Operand(const TNode* node)
{
    if (!node) return "?";
    const std::string text = Reading(*node);
    return IsBinary(node->kind) || node->kind == tkNot ? "(" + text + ")" : text;
}

std::string Why(const TNode& outer, const TNode& inner)
{
    const std::string a = std::string("'") + Symbol(inner.kind) + "'", b = std::string("'") + Symbol(outer.kind) + "'";
    if (outer.kind == tkNot) return "'!' takes the whole expression after it";
    // The comparisons share one level here but not in C: a == b < c reads as (a == b) < c, while C
    // would take b < c first.
    if (OwnLevel(inner.kind) == OwnLevel(outer.kind)) return a + " and " + b + " bind alike and group from the left";
    return a + " binds tighter than " + b + " in this language";
}

}  // namespace

std::string Reading(const TNode& node)
{
    switch (node.kind) {
    case tkNumber: return node.text;
    case tkStringLit: return "\"" + node.text + "\"";
    case tkTrue: return "true";
    case tkFalse: return "false";
    case tkIdent: return node.child ? node.text + "[" + Reading(*node.child) + "]" : node.text;
    case tkNot: return "!" + Operand(node.child);
    case tkCall: {
        std::string text = node.text + "(";
        for (const TNode* argument = node.child; argument; argument = argument->next)
            text += Reading(*argument) + (argument->next ? ", " : "");
        return text + ")";
    }
    default: break;
    }
    // A node that is no expression known here still gives some text, so a message can be built
    // around it.
    if (!IsBinary(node.kind)) return "...";
    return Operand(node.child) + " " + Symbol(node.kind) + " " + Operand(node.child ? node.child->next : nullptr);
}

// Keeps a reference to the tokens, so the list must outlive this object and stay unchanged, or the
// stored indices no longer fit.
OperatorLevels::OperatorLevels(const TokenList& tokens) : tokens_(tokens)
{
    for (std::size_t i = 0; i < tokens.size(); ++i)
        byPlace_.emplace(std::pair{tokens[i].line, tokens[i].column}, static_cast<long>(i));
}

long OperatorLevels::IndexOf(const TNode& node) const
{
    const auto it = byPlace_.find({node.line, node.column});
    return it == byPlace_.end() ? -1 : it->second;
}

// Between a direct operand's operator and its parent's, only parentheses
// around the operand can stand unbalanced.
bool OperatorLevels::Parenthesised(const TNode& outer, const TNode& inner, bool innerOnTheLeft) const
{
    // The range runs from the operator written first to the one written second, so the inner one
    // comes first when it is the left operand.
    const long from = IndexOf(innerOnTheLeft ? inner : outer), to = IndexOf(innerOnTheLeft ? outer : inner);
    if (from < 0 || to < 0) return true;  // no place known: say nothing
    int depth = 0;
    for (long i = from + 1; i < to; ++i) {
        const std::int32_t kind = tokens_[static_cast<std::size_t>(i)].kind;
        if (kind == tkLParen) ++depth;
        if (kind == tkRParen) --depth;
    }
    // In a + (1 == b) the tokens between + and == are "(" and 1, which leave depth 1; in (a == b)
    // + c they are b and ")", which leave -1. A call such as f(1) in between opens and closes, and
    // leaves 0.
    return depth != 0;
}

bool OperatorLevels::Check(const TNode& node, Findings& findings) const
{
    if (!IsBinary(node.kind) && node.kind != tkNot) return false;
    bool left = true;
    for (const TNode* operand = node.child; operand; operand = operand->next, left = false) {
        // The inner operator is suspect only where C binds it more loosely than the outer: in a +
        // 1 == b, == has 6 and + has 9. At equal or higher levels C would accept the same nesting.
        if (!IsBinary(operand->kind) || CLevel(operand->kind) >= CLevel(node.kind)) continue;
        // "!" stands before its only operand, so that operand counts as lying on the right
        // although it is the first child.
        if (Parenthesised(node, *operand, left && node.kind != tkNot)) continue;
        findings.push_back({node.line, node.column, "this reads as " + Reading(node) + ": " + Why(node, *operand),
                            "write the parentheses you mean"});
        // One finding a node is enough, since its text already shows both operands.
        return true;
    }
    return false;
}

}  // namespace kobold::kosp
