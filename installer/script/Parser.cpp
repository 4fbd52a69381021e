/*
 * Drives the parse of a whole token list and holds the helpers for error reports and backtracking.
 * At each top-level position ParseProgram tries a function first and a variable declaration
 * second, since both may start with the same type keyword. A failing rule puts the cursor back
 * through Fail or Reject, but its report stays behind. Reports therefore also pile up during a
 * successful parse, and errorFlag_ must be cleared after each accepted item; it counts only when
 * no alternative fits.
 */
#include "installer/script/Parser.h"

#include "installer/script/TokenKind.h"

namespace kobold::script {

namespace {
const std::string ErrorCaption = "Fehler";
const std::string ErrorIntro = "Es ist ein Fehler aufgetreten:\r\r";
const std::string NestingTooDeep = "Verschachtelung zu tief";

std::string ReportText(const std::string& message, const TToken& at)
{
    return message + "\rZeile: " + std::to_string(at.line) + ", Spalte: " + std::to_string(at.column);
}

bool IsType(std::int32_t kind) { return kind == tkInt || kind == tkBool || kind == tkString; }
bool IsResultType(std::int32_t kind) { return IsType(kind) || kind == tkVoid; }
}  // namespace

// The count goes up even when the level is refused, because the destructor takes one back in
// either case. The 401st open guard trips the flag, which stays set until the next ParseProgram,
// so the rules unwind. The report is written directly, past the furthest-token test in
// ReportError, and no later report can replace it.
Parser::NestingGuard::NestingGuard(Parser& parser) : parser_(parser)
{
    if (++parser_.nesting_ > MaxNesting && !parser_.nestingExceeded_) {
        parser_.nestingExceeded_ = true;
        parser_.errorFlag_ = true;
        const TToken& at = parser_.Current();
        parser_.errorPos_ = parser_.tokens_.TokenIndex(at);
        parser_.errorText_ = ReportText(NestingTooDeep, at);
    }
}

Parser::Parser(TokenList& tokens, SyntaxTree& tree, MessageSink& messages)
    : tokens_(tokens), tree_(tree), messages_(messages)
{
}

void Parser::ReportError(const std::string& message, const TToken& token)
{
    errorFlag_ = true;
    const long index = tokens_.TokenIndex(token);
    // The comparison is strict, so the first report filed at a token is kept over later ones at
    // the same token. Starting errorPos_ at -1 lets a report at token 0 through.
    if (index > errorPos_ && !nestingExceeded_) {
        errorText_ = ReportText(message, token);
        errorPos_ = index;
    }
}

const TToken* Parser::Expect(std::int32_t kind, const char* message)
{
    if (At(kind)) return &Take();
    ReportError(message, Current());
    return nullptr;
}

TNode* Parser::Node(std::int32_t kind, const TToken& at, std::string text)
{
    return tree_.NewNode(kind, std::move(text), at.line, at.column);
}

TNode* Parser::Fail(TokenList::Position start)
{
    tokens_.RestorePosition(start);
    return nullptr;
}

bool Parser::Reject(TokenList::Position start)
{
    tokens_.RestorePosition(start);
    return false;
}

// program: { function-declaration | variable-declaration ";" }
bool Parser::ParseProgram()
{
    errorPos_ = -1;
    errorFlag_ = false;
    primaryFailed_.clear();
    nesting_ = 0;
    nestingExceeded_ = false;
    programRoot_ = tree_.NewNode(tkProgram);
    tokens_.RestorePosition(0);
    ChildAppender items(programRoot_);
    while (!At(tkEnd) && !errorFlag_) {
        if (TNode* function = FunctionDeclaration()) {
            items.Add(function);
            // An accepted item may still have raised the flag on the way: for "int x;" the
            // function rule reports at "x" before the variable rule succeeds.
            errorFlag_ = false;
            primaryFailed_.clear();  // a new item: its failures must file their reports again
            continue;
        }
        if (Aborted()) break;
        if (TNode* declaration = VariableDeclaration()) {
            if (At(tkSemicolon)) {
                Take();
                items.Add(declaration);
                errorFlag_ = false;
                primaryFailed_.clear();
                continue;
            }
            ReportError("Semikolon erwartet", Current());
        }
        if (!errorFlag_) ReportError("Datentyp erwartet", Current());  // never loop without progress
    }
    if (!errorFlag_) return true;
    messages_.ShowMessage(ErrorCaption, ErrorIntro + errorText_);
    return false;
}

// function-declaration: (INT | BOOL | STRING | VOID) FUNCNAME parameter-list block
TNode* Parser::FunctionDeclaration()
{
    const auto start = tokens_.SavePosition();
    if (!IsResultType(Current().kind)) {
        // The literal is split because "c" is a hex digit and would otherwise be read as part of
        // the escape.
        ReportError("R\xFC" "ckgabetyp erwartet", Current());
        return Fail(start);
    }
    const TToken& resultToken = Take();
    TNode* resultType = Node(resultToken.kind, resultToken);
    const TToken* name = Expect(tkFuncName, "Funktionsbezeichner erwartet");
    if (!name) return Fail(start);
    TNode* parameters = nullptr;
    if (!ParameterList(parameters)) return Fail(start);
    TNode* body = Block();
    if (!body) return Fail(start);
    TNode* function = Node(tkFunction, *name, name->text);
    ChildAppender children(function);
    children.Add(resultType);
    // "()" leaves no list node, so a function has two children or three: result type, parameter
    // list if there is one, body. Readers must check the kind of the second child.
    if (parameters) children.Add(parameters);
    children.Add(body);
    return function;
}

// parameter-list: "(" ")" | "(" parameter { "," parameter } ")"
bool Parser::ParameterList(TNode*& list)
{
    const auto start = tokens_.SavePosition();
    list = nullptr;
    if (!Expect(tkLParen, "Klammer auf erwartet")) return Reject(start);
    TNode* parameter = Parameter();
    if (!parameter) {
        // Parameter has set the cursor back, so this sees the token right after "(". In "(int)"
        // that is "int" and the list is rejected; only a real "()" passes as empty.
        if (!At(tkRParen)) return Reject(start);
        Take();
        return true;
    }
    list = tree_.NewNode(tkParamList);
    ChildAppender parameters(list);
    while (true) {
        parameters.Add(parameter);
        if (At(tkRParen)) {
            Take();
            return true;
        }
        if (!At(tkComma)) {
            ReportError("Klammer zu erwartet nach parameter-def-list", Current());
            return Reject(start);
        }
        Take();
        parameter = Parameter();
        if (!parameter) return Reject(start);
    }
}

// int, bool or string (no void, no arrays here): the type node, taken.
TNode* Parser::DataType()
{
    if (!IsType(Current().kind)) {
        ReportError("Datentyp erwartet", Current());
        return nullptr;
    }
    const TToken& typeToken = Take();
    return Node(typeToken.kind, typeToken);
}

// parameter: (INT | BOOL | STRING) IDENT
TNode* Parser::Parameter()
{
    const auto start = tokens_.SavePosition();
    TNode* type = DataType();
    if (!type) return Fail(start);
    const TToken* name = Expect(tkIdent, "Bezeichner erwaret");
    if (!name) return Fail(start);
    TNode* declaration = tree_.NewNode(tkDecl);
    ChildAppender children(declaration);
    children.Add(type);
    children.Add(Node(tkIdent, *name, name->text));
    return declaration;
}

// variable-declaration: (INT | BOOL | STRING) IDENT [ "[]" ] { "," IDENT }
TNode* Parser::VariableDeclaration()
{
    const auto start = tokens_.SavePosition();
    TNode* type = DataType();
    if (!type) return Fail(start);
    TNode* declaration = tree_.NewNode(tkDecl);
    ChildAppender children(declaration);
    children.Add(type);
    bool first = true;
    do {
        if (!first) Take();  // the comma
        if (!At(tkIdent)) {
            ReportError("Bezeichner erwartet", Current());
            return Fail(start);
        }
        const TToken& name = Take();
        children.Add(Node(tkIdent, name, name.text));
        // Only the first name may be followed by "[]", and the mark hangs under the type node, not
        // under the name. In "int a, b[]" the brackets are left untaken, and the caller then
        // misses its semicolon there.
        if (first && At(tkBrackets)) {
            Take();
            type->child = tree_.NewNode(tkArrayMark);
        }
        first = false;
    } while (At(tkComma));
    return declaration;
}

}  // namespace kobold::script
