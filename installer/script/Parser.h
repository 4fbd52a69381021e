#pragma once

#include <string>
#include <unordered_set>

#include "installer/script/MessageSink.h"
#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenList.h"

namespace kobold::script {

// Recursive descent with backtracking over a token list. Every rule saves the
// cursor on entry and sets it back when it fails; failing rules file reports,
// the report at the furthest token wins and is shown once at the end.
class Parser {
public:
    // Deeper nesting of blocks, statements and parentheses than this is refused
    // as a syntax error, so no script can exhaust the stack.
    static constexpr int MaxNesting = 400;

    Parser(TokenList& tokens, SyntaxTree& tree, MessageSink& messages);

    // True when the whole token list was accepted; otherwise the error message
    // has been shown.
    bool ParseProgram();

    TNode* ProgramRoot() const { return programRoot_; }
    const std::string& ErrorText() const { return errorText_; }
    long ErrorPos() const { return errorPos_; }

    void ReportError(const std::string& message, const TToken& token);

private:
    // Counts how deep the rules are nested; past the limit the whole parse
    // stops with one report at the token where it happened.
    class NestingGuard {
    public:
        explicit NestingGuard(Parser& parser);
        ~NestingGuard() { --parser_.nesting_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
        bool Refused() const { return parser_.nestingExceeded_; }

    private:
        Parser& parser_;
    };

    // Top-level items and declarations
    TNode* FunctionDeclaration();
    bool ParameterList(TNode*& list);
    TNode* Parameter();
    TNode* DataType();
    TNode* VariableDeclaration();
    // Statements
    TNode* Block();
    TNode* Statement();
    TNode* WithSemicolon(TNode* statement);
    TNode* Assignment();
    TNode* AssignmentTail(TNode* target, const TToken* bracket);
    TNode* IfStatement();
    TNode* Call();
    TNode* ReturnStatement();
    TNode* WhileStatement();
    TNode* DoWhileStatement();
    TNode* ForStatement();
    // Expressions, loosest binding first
    TNode* Expression();
    TNode* Term();
    TNode* OrOperand();
    TNode* AndOperand();
    TNode* Comparison();
    TNode* Primary();
    TNode* ParsePrimary();
    bool Index(TNode* ident);

    template <typename Operand>
    TNode* BinaryLevel(Operand operand, std::initializer_list<std::int32_t> operators, const char* report);

    const TToken& Current() const { return tokens_.Current(); }
    bool At(std::int32_t kind) const { return Current().kind == kind; }
    // Takes the current token when it is of `kind`; otherwise files `message`
    // at it and gives nullptr.
    const TToken* Expect(std::int32_t kind, const char* message);
    const TToken& Take() { return tokens_.NextToken(); }
    TNode* Node(std::int32_t kind, const TToken& at, std::string text = {});
    TNode* Fail(TokenList::Position start);
    bool Reject(TokenList::Position start);
    bool Aborted() const { return nestingExceeded_; }

    TokenList& tokens_;
    SyntaxTree& tree_;
    MessageSink& messages_;
    TNode* programRoot_ = nullptr;
    std::string errorText_;
    long errorPos_ = -1;
    bool errorFlag_ = false;
    int nesting_ = 0;
    bool nestingExceeded_ = false;
    // Where a primary failed. Backtracking asks again for the same operand at
    // the same token (once per enclosing "!" or parenthesis); a failure there
    // is certain and its reports are filed already, so the answer is known.
    std::unordered_set<TokenList::Position> primaryFailed_;
};

}  // namespace kobold::script
