/*
 * Collects what a parsed script would do wrong without a word. CheckScript compares names and
 * creations over the whole program, then takes one function body after another through the return,
 * folder and statement checks. The statement walk keeps a scope that grows with each declaration
 * it meets, so it has to go in source order. All passes append to one list, which is sorted by
 * place only at the end.
 */
#include "tools/kosp/check/ScriptChecker.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "installer/script/TokenKind.h"
#include "tools/kosp/check/CallShapes.h"
#include "tools/kosp/check/FolderJoins.h"
#include "tools/kosp/check/NestingDepth.h"
#include "tools/kosp/check/OperandTypes.h"
#include "tools/kosp/check/OperatorLevels.h"
#include "tools/kosp/check/RepeatedCreations.h"
#include "tools/kosp/check/ReturnPlaces.h"
#include "tools/kosp/check/Scope.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Increment and decrement are not stores here: they have no value on the right, so Statement
// checks just their name.
bool IsStore(std::int32_t kind)
{
    switch (kind) {
    case tkAssign:
    case tkPlusAssign:
    case tkMinusAssign:
    case tkStarAssign:
    case tkSlashAssign:
    case tkPercentAssign: return true;
    default: return false;
    }
}

// One function's body, statement by statement in source order, so that a
// local counts from its declaration on.
class FunctionWalk {
public:
    // The walk keeps references to the levels and the findings, so both must outlive it.
    FunctionWalk(const ScriptFacts& facts, const TNode& function, const OperatorLevels& levels, Findings& findings)
        : scope_(facts, function), levels_(levels), findings_(findings)
    {
    }

    void Statement(const TNode* node)
    {
        if (!node) return;
        // A declaration counts only from this statement on: a use further up finds no local and is
        // reported, unless a parameter, global or host constant has the name.
        if (node->kind == tkDecl) scope_.Declare(*node);
        else if (IsStore(node->kind)) Store(*node);
        else if (node->kind == tkIncrement || node->kind == tkDecrement) Name(node->child);
        else if (node->kind == tkCall) Expression(node);
        else if (node->kind == tkReturn) Expression(node->child);
        else Children(*node);
    }

private:
    // Blocks, ifs and loops: conditions are expressions, the rest statements.
    void Children(const TNode& node)
    {
        // With the children i = 0, i < 3, i++ and a block, only i < 3 goes to Expression; the
        // kinds left out below are statements even inside a loop or an if.
        const bool hasCondition = node.kind == tkIfStatement || node.kind == tkWhile || node.kind == tkDo ||
                                  node.kind == tkFor;
        for (const TNode* child = node.child; child; child = child->next) {
            const bool condition = hasCondition && child->kind != tkBlock && !IsStore(child->kind) &&
                                   child->kind != tkIncrement && child->kind != tkDecrement;
            if (condition) Expression(child);
            else Statement(child);
        }
    }

    void Store(const TNode& node)
    {
        // The first child is the target and its sibling the value. The target goes through Name,
        // so the operator checks see only its index.
        Name(node.child);
        if (node.child) Expression(node.child->next);
        CheckStore(node, scope_, findings_);
    }

    // A variable's name (and its index): something must declare it.
    void Name(const TNode* ident)
    {
        if (!ident) return;
        // The insert runs only for a name that was not found, and succeeds once: an undeclared x
        // used three times in a function gives one finding.
        if (!scope_.Find(ident->text) && reported_.insert(ident->text).second)
            findings_.push_back({ident->line, ident->column,
                                 "'" + ident->text + "' is not declared: no parameter, local declared before it, "
                                 "global or host constant has that name; at run time it is not found",
                                 "declare it before its first use, e.g. int " + ident->text + ";"});
        // The index is checked even when the name itself is unknown or reported already.
        Expression(ident->child);
    }

    void Expression(const TNode* node)
    {
        if (!node) return;
        if (node->kind == tkIdent) {
            Name(node);
            return;
        }
        // A surprising level usually explains mixed operands too: one finding.
        if (!levels_.Check(*node, findings_)) CheckOperands(*node, scope_, findings_);
        // Operands are walked even after a finding on this node, so a mistake deeper inside is
        // still reported.
        for (const TNode* child = node->child; child; child = child->next) Expression(child);
        if (node->kind == tkCall) CheckCall(*node, scope_, findings_);
    }

    Scope scope_;
    const OperatorLevels& levels_;
    Findings& findings_;
    std::set<std::string> reported_;  // each undeclared name once a function
};

// Gives null for a function without a block, which CheckScript then skips.
const TNode* BodyOf(const TNode& function)
{
    for (const TNode* child = function.child; child; child = child->next)
        if (child->kind == tkBlock) return child;
    return nullptr;
}

// A second function of a name the program has already: the installer calls
// the first, so the second is never run.
void FindSecondDefinitions(const TNode& programRoot, Findings& findings)
{
    std::map<std::string, const TNode*> first;
    for (const TNode* item = programRoot.child; item; item = item->next) {
        if (item->kind != tkFunction) continue;
        const auto [earlier, isNew] = first.emplace(item->text, item);
        if (isNew) continue;
        findings.push_back({item->line, item->column,
                            "a second function '" + item->text + "': the one in line " + std::to_string(earlier->second->line) +
                                " is called, this one never runs",
                            "rename one of them, or remove the one you do not mean"});
    }
}

}  // namespace

Findings CheckScript(const TNode& programRoot, const TokenList& tokens)
{
    // Built from the whole program before any body is walked, so a function may use what is
    // declared further down.
    const ScriptFacts facts(&programRoot);
    const OperatorLevels levels(tokens);
    Findings findings;
    FindSecondDefinitions(programRoot, findings);
    FindRepeatedCreations(programRoot, facts, findings);
    for (const TNode* item = programRoot.child; item; item = item->next) {
        const TNode* body = item->kind == tkFunction ? BodyOf(*item) : nullptr;
        if (!body || TooDeepNode(*body)) continue;  // an error of its own (kosp check), too deep for these walks
        // A function's first child is its result type; without one it counts as void, as in
        // SignatureOf.
        FindReturnsThatDoNotEnd(*body, item->child && item->child->kind != tkVoid, findings);
        FindFolderJoins(*body, findings);
        // A new walk for each function keeps its locals and its reported names apart from the next
        // one's.
        FunctionWalk(facts, *item, levels, findings).Statement(body);
    }
    // The sort is stable, so findings at the same line and column stay in the order in which the
    // passes made them.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return findings;
}

}  // namespace kobold::kosp
