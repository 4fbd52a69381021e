/*
 * Finds creations that may give two objects the same name, in three steps whose order matters.
 * Walk goes through each function body and gathers creations, freed names, calls and functions
 * known to repeat; Spread then carries the repeating on to the functions they call. Only after
 * that are the creations judged, because a freeObject or a call from a loop may stand later in the
 * script than the creation it concerns.
 */
#include "tools/kosp/check/RepeatedCreations.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer/script/TokenKind.h"
#include "tools/kosp/check/NestingDepth.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

// Points into the syntax tree, so the tree must outlive it.
struct Creation {
    const TNode* call;
    const TNode* nameArgument;
    std::string function;  // the script function it stands in
    bool inLoop;
};

// What the walk of the program gathers.
struct Gathered {
    std::vector<Creation> creations;
    std::set<std::string> freed;
    bool freesComputedNames = false;  // freeObject("page" + inttostr(i)): what it frees is not known here
    std::map<std::string, std::set<std::string>> callees;  // script function -> the script functions it calls
    std::set<std::string> repeated;                         // called in a loop, or a handler
};

bool IsLoop(std::int32_t kind) { return kind == tkWhile || kind == tkFor || kind == tkDo; }

// A creation is recognised by its signature: a host function whose name begins with "create" and
// whose first parameter is called "name". A script function of such a name does not count.
bool IsCreation(const std::string& name, const Signature* function)
{
    return function && function->host && name.rfind("create", 0) == 0 && !function->parameters.empty() &&
           function->parameters.front().name == "name";
}

class Walk {
public:
    Walk(const ScriptFacts& facts, Gathered& gathered) : facts_(facts), gathered_(gathered) {}

    // Sets the name under which the calls and creations below are filed, so it has to be the way
    // into the walk.
    void Function(const TNode& function, const TNode& body)
    {
        name_ = function.text;
        Node(body, false);
    }

private:
    void Node(const TNode& node, bool inLoop)
    {
        if (node.kind == tkCall) Call(node, inLoop);
        // Once inside a loop, everything deeper stays inside. The call above is judged with the
        // state outside it, since a node is either a call or a loop.
        const bool loop = inLoop || IsLoop(node.kind);
        for (const TNode* child = node.child; child; child = child->next) Node(*child, loop);
    }

    void Call(const TNode& call, bool inLoop)
    {
        const Signature* function = facts_.Function(call.text);
        // Facts about a name that is not known come back as null, and such a call adds no edge
        // between functions.
        if (function && !function->host) {
            gathered_.callees[name_].insert(call.text);
            if (inLoop) gathered_.repeated.insert(call.text);
        }
        const TNode* first = call.child;
        const bool literal = first && first->kind == tkStringLit;
        if (call.text == "freeObject" && function && function->host) {
            if (literal) gathered_.freed.insert(first->text);
            else gathered_.freesComputedNames = true;
        }
        if (literal && IsCreation(call.text, function)) gathered_.creations.push_back({&call, first, name_, inLoop});
        if (!function || !function->host) return;
        // A control's handler runs at each of its events.
        std::size_t place = 0;
        // Arguments and parameters are paired by position, and the shorter list ends the walk, so
        // a call with too many or too few arguments is harmless here. Only a handler named in
        // quotes can be followed; an empty name stands for no function.
        for (const TNode* argument = call.child; argument && place < function->parameters.size(); argument = argument->next, ++place)
            if (function->parameters[place].handler && argument->kind == tkStringLit && !argument->text.empty())
                gathered_.repeated.insert(argument->text);
    }

    const ScriptFacts& facts_;
    Gathered& gathered_;
    std::string name_;
};

// What a function that runs more than once calls runs more than once too.
// Two calls from functions that each run once may lie on paths that exclude
// each other (the unattended install and the wizard's), so they do not count.
void Spread(Gathered& gathered)
{
    // A work list: a function is queued only when it is new to the set, so functions that call
    // each other in a circle still come to an end. If handler A calls B and B calls C, both B and
    // C end up as repeated.
    for (std::vector<std::string> next(gathered.repeated.begin(), gathered.repeated.end()); !next.empty();) {
        const std::string function = next.back();
        next.pop_back();
        const auto called = gathered.callees.find(function);
        if (called == gathered.callees.end()) continue;
        for (const std::string& callee : called->second)
            if (gathered.repeated.insert(callee).second) next.push_back(callee);
    }
}

void Report(const Creation& c, const std::string& why, Findings& findings)
{
    const std::string& name = c.nameArgument->text;
    findings.push_back({c.nameArgument->line, c.nameArgument->column,
                        why + ": a second object named \"" + name + "\" is made, and by its name the older one is found",
                        "build it once and show it again, or freeObject(\"" + name + "\") before it is built again"});
}

}  // namespace

void FindRepeatedCreations(const TNode& programRoot, const ScriptFacts& facts, Findings& findings)
{
    Gathered gathered;
    Walk walk(facts, gathered);
    for (const TNode* item = programRoot.child; item; item = item->next) {
        if (item->kind != tkFunction) continue;
        // A body nested too deeply is left out, because Walk recurses one frame a level and could
        // exhaust the stack.
        for (const TNode* body = item->child; body; body = body->next)
            if (body->kind == tkBlock && !TooDeepNode(*body)) walk.Function(*item, *body);
    }
    Spread(gathered);
    // Holds pointers into the vector of creations, which must not grow from here on.
    std::map<std::string, const Creation*> first;
    for (const Creation& c : gathered.creations) {
        const std::string& name = c.nameArgument->text;
        if (gathered.freed.count(name)) continue;
        // The first creation of a name stays in the map, so a third one also refers to the line of
        // the first.
        const auto [earlier, isNew] = first.emplace(name, &c);
        if (!isNew) {
            // The three causes exclude each other, which gives a creation at most one finding: an
            // earlier one of the same name comes before a loop, and a loop before a function that
            // repeats. Names freed by computation silence only the last cause.
            Report(c, "\"" + name + "\" is made in line " + std::to_string(earlier->second->call->line) + " already", findings);
        } else if (c.inLoop) {
            Report(c, c.call->text + " stands in a loop", findings);
        } else if (gathered.repeated.count(c.function) && !gathered.freesComputedNames) {
            Report(c, c.function + " runs more than once (from a loop, at a control's events, or called by such a function)",
                   findings);
        }
    }
}

}  // namespace kobold::kosp
