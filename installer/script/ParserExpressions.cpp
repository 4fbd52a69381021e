#include <algorithm>

#include "installer/script/Parser.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

// One left-associative level: operand { op operand }. An operand that fails
// after an operator ends the expression before that operator; on the loosest
// level that is reported.
template <typename Operand>
TNode* Parser::BinaryLevel(Operand operand, std::initializer_list<std::int32_t> operators, const char* report)
{
    TNode* left = (this->*operand)();
    if (!left) return nullptr;
    while (std::find(operators.begin(), operators.end(), Current().kind) != operators.end()) {
        const auto beforeOperator = tokens_.SavePosition();
        const TToken& op = Take();
        TNode* right = (this->*operand)();
        if (!right) {
            if (report) ReportError(report, op);
            tokens_.RestorePosition(beforeOperator);
            break;
        }
        TNode* node = Node(op.kind, op);
        node->child = left;
        left->next = right;
        left = node;
    }
    return left;
}

// expression: term { ("+" | "-") term }
TNode* Parser::Expression()
{
    const NestingGuard guard(*this);
    if (guard.Refused()) return nullptr;
    return BinaryLevel(&Parser::Term, {tkPlus, tkMinus}, "T1 erwartet");
}

// term: or-operand { ("*" | "/" | "%") or-operand }
TNode* Parser::Term() { return BinaryLevel(&Parser::OrOperand, {tkStar, tkSlash, tkPercent}, nullptr); }

// or-operand: and-operand { "||" and-operand }
TNode* Parser::OrOperand() { return BinaryLevel(&Parser::AndOperand, {tkOr}, nullptr); }

// and-operand: comparison { "&&" comparison }
TNode* Parser::AndOperand() { return BinaryLevel(&Parser::Comparison, {tkAnd}, nullptr); }

// comparison: primary { ("<" | ">" | "!=" | "==" | "<=" | ">=") primary }
TNode* Parser::Comparison()
{
    return BinaryLevel(&Parser::Primary, {tkLess, tkGreater, tkNotEqual, tkEqual, tkLessEqual, tkGreaterEqual},
                       nullptr);
}

// primary: NUMBER | STRINGLIT | TRUE | FALSE | "(" expression ")" | "!" expression | call
//          | IDENT [ "[" expression "]" ]
TNode* Parser::Primary()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || primaryFailed_.count(start)) return nullptr;
    TNode* primary = ParsePrimary();
    if (!primary) primaryFailed_.insert(start);
    return primary;
}

TNode* Parser::ParsePrimary()
{
    const auto start = tokens_.SavePosition();
    const TToken& token = Current();
    switch (token.kind) {
    case tkNumber:
    case tkStringLit:
        Take();
        return Node(token.kind, token, token.text);
    case tkTrue:
    case tkFalse:
        Take();
        return Node(token.kind, token);
    case tkLParen: {
        Take();
        TNode* inner = Expression();
        if (!inner) return Fail(start);
        if (!At(tkRParen)) {
            ReportError("Klammer zu erwartet bei t5", Current());
            return Fail(start);
        }
        Take();
        return inner;
    }
    case tkNot: {
        Take();
        TNode* operand = Expression();
        if (!operand) return Fail(start);
        TNode* node = Node(tkNot, token);
        node->child = operand;
        return node;
    }
    case tkFuncName:
        return Call();
    case tkIdent: {
        Take();
        TNode* ident = Node(tkIdent, token, token.text);
        if (At(tkLBracket) && !Index(ident)) return Fail(start);
        return ident;
    }
    default:
        return nullptr;
    }
}

// "[" expression "]" after a name; the index becomes the name node's child.
// On failure the report is filed and the caller sets the cursor back.
bool Parser::Index(TNode* ident)
{
    const TToken& bracket = Take();
    TNode* index = Expression();
    if (!index) {
        ReportError("Ausdruck erwartet", bracket);
        return false;
    }
    if (!At(tkRBracket)) {
        ReportError("Eckige Klammer zu erwartet", Current());
        return false;
    }
    Take();
    ident->child = index;
    return true;
}

}  // namespace kobold::script
