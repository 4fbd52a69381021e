/*
 * Walks the syntax tree with its own stack instead of recursion, so deep nesting uses heap, not
 * call stack.
 */
#include "installer/script/UnknownCalls.h"

#include "installer/script/TokenKind.h"

namespace kobold::script {

std::vector<const TNode*> UnknownCalls(const TNode* programRoot, const FunctionTable& functions)
{
    std::vector<const TNode*> unknown;
    // Depth first: a node, its children, then its following siblings.
    std::vector<const TNode*> pending;
    // Starts below the root; a null or childless root gives an empty result.
    if (programRoot && programRoot->child) pending.push_back(programRoot->child);
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        if (node->kind == tkCall && functions.Find(node->text) == 0) unknown.push_back(node);
        // Pushed before the child, so the child's whole subtree comes off the stack first.
        if (node->next) pending.push_back(node->next);
        if (node->child) pending.push_back(node->child);
    }
    return unknown;
}

std::string UnknownCallText(const std::string& name) { return "Funktion " + name + " nicht gefunden!"; }

}  // namespace kobold::script
