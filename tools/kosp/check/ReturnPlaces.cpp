/*
 * Finds returns that do not end their function by carrying a reason down the tree. The walk starts
 * at the body with NotLast::No, and blocks, ifs and loops replace the reason or pass it on to the
 * statements inside them. When it reaches a return, Report turns the reason that arrived there
 * into a finding, or into nothing for No.
 */
#include "tools/kosp/check/ReturnPlaces.h"

#include "installer/script/TokenKind.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Why a place is not the function's end.
enum class NotLast { No, Followed, InLoop, NoElse };

void Report(const TNode& statement, NotLast why, Findings& findings)
{
    static const char* const Hint = "make the return the function's last statement: put what follows it into an else";
    switch (why) {
    case NotLast::No: return;
    case NotLast::Followed:
        findings.push_back({statement.line, statement.column,
                            "this return does not end the function: it ends only the block that holds it, and the "
                            "statements after that block still run",
                            Hint});
        return;
    case NotLast::InLoop:
        findings.push_back({statement.line, statement.column,
                            "this return inside a loop does not end the function: it ends only the loop's block, and "
                            "the loop goes on",
                            "leave the loop by its condition, keep the value in a variable and make that the "
                            "function's last statement"});
        return;
    case NotLast::NoElse:
        findings.push_back({statement.line, statement.column,
                            "this return is in an if without else: when the condition does not hold, the function "
                            "ends without a value",
                            "add an else that gives the other value"});
        return;
    }
}

// Holds the findings by reference and carries no state between statements; the reason travels as
// an argument.
struct Visitor {
    bool functionHasValue;
    Findings& findings;
    void Visit(const TNode* statement, NotLast why);
    void VisitBlock(const TNode& block, NotLast why);
};

// A block's statements: a return ends the block, so what follows it never
// runs; a statement that others follow is never the function's end.
void Visitor::VisitBlock(const TNode& block, NotLast why)
{
    for (const TNode* statement = block.child; statement; statement = statement->next) {
        // A return takes the block's own reason even if statements stand after it, because they do
        // not run. Any returns among them are not visited.
        if (statement->kind == tkReturn || !statement->next) {
            Visit(statement, why);
            return;
        }
        // In { if (c) { return 1; } return 2; } the if has a successor, so its return is reported
        // as Followed, while return 2 inherits No.
        Visit(statement, NotLast::Followed);
    }
}

// In a function without a value, a return in a last if without else ends
// the function as well as falling through would.
void Visitor::Visit(const TNode* statement, NotLast why)
{
    if (!statement) return;
    switch (statement->kind) {
    case tkReturn: Report(*statement, why, findings); return;
    case tkBlock: VisitBlock(*statement, why); return;
    case tkIfStatement: {
        const TNode* thenBlock = statement->child ? statement->child->next : nullptr;
        const TNode* elseBlock = thenBlock ? thenBlock->next : nullptr;
        // Only an if in last place gets this reason. One that is followed or stands in a loop
        // keeps the reason it came with, which describes the larger problem.
        const bool lastWithoutElse = why == NotLast::No && !elseBlock && functionHasValue;
        Visit(thenBlock, lastWithoutElse ? NotLast::NoElse : why);
        // For an else if, this operand is another if, which is judged in turn as the last
        // statement or not.
        Visit(elseBlock, why);
        return;
    }
    // The loop's reason replaces the one from outside, even where the loop is the function's last
    // statement. The condition is the first child and the body the second; for do, the body comes
    // first.
    case tkWhile: Visit(statement->child ? statement->child->next : nullptr, NotLast::InLoop); return;
    case tkDo: Visit(statement->child, NotLast::InLoop); return;
    case tkFor: {
        const TNode* body = statement->child;
        // Steps over the three parts of the loop's head to reach the body, so each part needs a
        // node of its own for the count to come out right.
        for (int part = 0; body && part < 3; ++part) body = body->next;
        Visit(body, NotLast::InLoop);
        return;
    }
    default: return;
    }
}

}  // namespace

void FindReturnsThatDoNotEnd(const TNode& body, bool functionHasValue, Findings& findings)
{
    Visitor{functionHasValue, findings}.Visit(&body, NotLast::No);
}

}  // namespace kobold::kosp
