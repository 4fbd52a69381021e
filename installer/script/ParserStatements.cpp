/*
 * Parses statements, and also the calls that expressions use, into nodes whose children are linked
 * in source order. Statement tries its alternatives in turn; one that does not recognise the first
 * token gives null with the cursor unmoved, so the next starts at the same place. An alternative
 * that fails later sets the cursor back and leaves its report. Once nesting has been refused, the
 * rules give null without trying further, and the parse unwinds.
 */
#include "installer/script/Parser.h"
#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {
bool IsAssignOperator(std::int32_t kind)
{
    return kind == tkAssign || kind == tkPlusAssign || kind == tkMinusAssign || kind == tkStarAssign ||
           kind == tkSlashAssign || kind == tkPercentAssign;
}
}  // namespace

// block: statement | "{" { statement } "}"
TNode* Parser::Block()
{
    const auto start = tokens_.SavePosition();
    // No statement starts with "{", so a braced block gets past this attempt with the cursor
    // unmoved. A single statement is wrapped in a block node as well, so users of the tree see one
    // form. Since Statement does not accept a bare "{ }", braces can stand only where a rule asks
    // for a block.
    if (TNode* single = Statement()) {
        TNode* block = tree_.NewNode(tkBlock);
        block->child = single;
        return block;
    }
    if (Aborted() || !At(tkLBrace)) return Fail(start);
    Take();
    TNode* block = tree_.NewNode(tkBlock);
    ChildAppender statements(block);
    while (TNode* statement = Statement()) statements.Add(statement);
    // A broken statement ends the loop just as the closing brace does; this test tells them apart.
    // It files nothing itself, because the failed statement has already left a report.
    if (Aborted() || !At(tkRBrace)) return Fail(start);
    Take();
    return block;
}

// statement: assignment ";" | if | call ";" | return | while | do-while | for | variable-declaration ";"
TNode* Parser::Statement()
{
    // The guard must live until the return, since its destructor gives the level back; statements
    // nested inside this one are counted on top of it.
    const NestingGuard guard(*this);
    if (guard.Refused()) return nullptr;
    const auto start = tokens_.SavePosition();
    // No other alternative starts with a name, so a missing semicolon fails the statement at once.
    if (TNode* assignment = Assignment()) return WithSemicolon(assignment) ? assignment : Fail(start);
    if (TNode* statement = IfStatement()) return statement;
    if (TNode* call = Call()) return WithSemicolon(call) ? call : Fail(start);
    if (TNode* statement = ReturnStatement()) return statement;
    if (TNode* statement = WhileStatement()) return statement;
    if (TNode* statement = DoWhileStatement()) return statement;
    if (TNode* statement = ForStatement()) return statement;
    // VariableDeclaration does not ask for a refused nesting itself, so it has to be done before
    // it is tried.
    if (Aborted()) return Fail(start);
    if (TNode* declaration = VariableDeclaration()) return WithSemicolon(declaration) ? declaration : Fail(start);
    return Fail(start);
}

// A statement that needs a closing ";" takes it, or files the report.
TNode* Parser::WithSemicolon(TNode* statement)
{
    if (!At(tkSemicolon)) {
        ReportError("Semikolon erwartet", Current());
        return nullptr;
    }
    Take();
    return statement;
}

// assignment: IDENT [ "[" expression "]" ] ( op expression | "++" | "--" ), op one of = += -= *= /= %=
TNode* Parser::Assignment()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkIdent)) return nullptr;
    const TToken& name = Take();
    TNode* target = Node(tkIdent, name, name.text);
    if (At(tkLBracket)) {
        const TToken& bracket = Current();
        if (!Index(target)) return Fail(start);
        TNode* assignment = AssignmentTail(target, &bracket);
        return assignment ? assignment : Fail(start);
    }
    TNode* assignment = AssignmentTail(target, nullptr);
    return assignment ? assignment : Fail(start);
}

// The operator and value after the target; a failed value is reported at the
// "[" of a subscripted target, otherwise at the operator.
TNode* Parser::AssignmentTail(TNode* target, const TToken* bracket)
{
    const TToken& op = Current();
    if (At(tkIncrement) || At(tkDecrement)) {
        Take();
        TNode* node = Node(op.kind, op);
        node->child = target;
        return node;
    }
    if (!IsAssignOperator(op.kind)) {
        ReportError("Zuweisungsoperator erwartet", op);
        return nullptr;
    }
    Take();
    TNode* value = Expression();
    if (!value) {
        // An operand that is missing altogether, as in "a = ;", files no report of its own, so
        // this one supplies the message. When the expression failed further on, the report from
        // there wins.
        ReportError("Ausdruck erwartet", bracket ? *bracket : op);
        return nullptr;
    }
    TNode* node = Node(op.kind, op);
    // "a[1] = 2" becomes an "=" node whose child is the name a; the index 1 is the child of that
    // name and the value 2 its next sibling. SyntacticShape relies on this layout.
    node->child = target;
    target->next = value;
    return node;
}

// if: IF "(" expression ")" block [ ELSE block ]
TNode* Parser::IfStatement()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkIf)) return nullptr;
    Take();
    if (!Expect(tkLParen, "Klammer auf erwartet")) return Fail(start);
    TNode* condition = Expression();
    if (!condition) return Fail(start);
    if (!Expect(tkRParen, "Klammer zu erwartet nach if-cond")) return Fail(start);
    TNode* thenBlock = Block();
    if (!thenBlock) return Fail(start);
    TNode* statement = tree_.NewNode(tkIfStatement);
    ChildAppender children(statement);
    children.Add(condition);
    children.Add(thenBlock);
    // The innermost open "if" gets here first and takes the "else": in "if (a) if (b) x = 1; else
    // x = 2;" it belongs to the test of b.
    if (At(tkElse)) {
        Take();
        TNode* elseBlock = Block();
        if (!elseBlock) return Fail(start);
        children.Add(elseBlock);
    }
    return statement;
}

// call: FUNCNAME "(" [ expression { "," expression } ] ")"
TNode* Parser::Call()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkFuncName)) return nullptr;
    const TToken& name = Take();
    if (!At(tkLParen)) return Fail(start);
    Take();
    TNode* call = Node(tkCall, name, name.text);
    ChildAppender arguments(call);
    // For "f()" the first Expression fails at ")" without taking it, so the call gets no children.
    while (TNode* argument = Expression()) {
        arguments.Add(argument);
        if (!At(tkComma)) break;
        Take();
    }
    // A refused nesting ends the loop as well and must not pass for the end of the arguments.
    if (Aborted()) return Fail(start);
    if (!Expect(tkRParen, "Klammer zu erwartet nach funktionsaufruf")) return Fail(start);
    return call;
}

// return: RETURN expression ";"
TNode* Parser::ReturnStatement()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkReturn)) return nullptr;
    const TToken& keyword = Take();
    TNode* value = Expression();
    // A value is mandatory: a bare "return;" is refused in a VOID function too, since the result
    // type is not consulted here.
    if (!value) {
        ReportError("Ausdruck erwartet", keyword);
        return Fail(start);
    }
    if (!Expect(tkSemicolon, "Semikolon erwartet")) return Fail(start);
    TNode* statement = Node(tkReturn, keyword);
    statement->child = value;
    return statement;
}

// while: WHILE "(" expression ")" block
TNode* Parser::WhileStatement()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkWhile)) return nullptr;
    Take();
    if (!Expect(tkLParen, "Klammer Auf erwartet")) return Fail(start);
    TNode* condition = Expression();
    if (!condition) return Fail(start);
    if (!Expect(tkRParen, "Klammer zu erwartet nach prewhile")) return Fail(start);
    TNode* body = Block();
    if (!body) return Fail(start);
    TNode* statement = tree_.NewNode(tkWhile);
    statement->child = condition;
    // Condition first, body second; a do-while node has them the other way round, so the node's
    // kind decides how its children are read.
    condition->next = body;
    return statement;
}

// do-while: DO block WHILE "(" expression ")"
TNode* Parser::DoWhileStatement()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkDo)) return nullptr;
    const TToken& keyword = Take();
    TNode* body = Block();
    if (!body) {
        ReportError("Anweisung(en) erwartet", keyword);
        return Fail(start);
    }
    const TToken* whileToken = Expect(tkWhile, "\"while\" erwartet");
    if (!whileToken) return Fail(start);
    if (!At(tkLParen)) {
        ReportError("Klammer Auf erwartet", *whileToken);
        return Fail(start);
    }
    const TToken& paren = Take();
    TNode* condition = Expression();
    if (!condition) {
        ReportError("Bedingung erwartet", paren);
        return Fail(start);
    }
    if (!Expect(tkRParen, "Klammer zu erwartet nach postwhile cond")) return Fail(start);
    // No semicolon is taken after the condition. One written there is left to the enclosing block,
    // which knows no empty statement.
    TNode* statement = tree_.NewNode(tkDo);
    statement->child = body;
    body->next = condition;
    return statement;
}

// for: FOR "(" assignment ";" expression ";" assignment ")" block
TNode* Parser::ForStatement()
{
    const auto start = tokens_.SavePosition();
    if (Aborted() || !At(tkFor)) return nullptr;
    Take();
    const TToken* paren = Expect(tkLParen, "Klammer auf erwartet");
    if (!paren) return Fail(start);
    // Assignment is called directly, not through Statement, so the semicolon is left for the check
    // below and a declaration such as "int i" is refused here.
    TNode* initial = Assignment();
    if (!initial) {
        ReportError("Startbedingung erwartet", *paren);
        return Fail(start);
    }
    const TToken* firstSemicolon = Expect(tkSemicolon, "Semikolon erwartet");
    if (!firstSemicolon) return Fail(start);
    TNode* condition = Expression();
    if (!condition) {
        // Reported at the semicolon before the condition, so a report from inside the condition
        // lies further on and takes precedence.
        ReportError("Abbruchbedinung erwartet", *firstSemicolon);
        return Fail(start);
    }
    const TToken* secondSemicolon = Expect(tkSemicolon, "Semikolon erwartet");
    if (!secondSemicolon) return Fail(start);
    TNode* step = Assignment();
    if (!step) {
        ReportError("Schleifenz\xE4" "hl-Anweisung erwartet", *secondSemicolon);
        return Fail(start);
    }
    const TToken* closing = Expect(tkRParen, "Klammer zu erwartet nach for-dekl");
    if (!closing) return Fail(start);
    TNode* body = Block();
    if (!body) {
        ReportError("Anweisungsblock erwartet", *closing);
        return Fail(start);
    }
    TNode* statement = tree_.NewNode(tkFor);
    ChildAppender children(statement);
    // A "for" node has exactly four children in this order, as none of the parts may be left out.
    for (TNode* part : {initial, condition, step, body}) children.Add(part);
    return statement;
}

}  // namespace kobold::script
