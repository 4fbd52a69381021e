/*
 * Looks for text in quotes joined straight onto a folder, in two stages over the same tree. The
 * first gathers the variables that hold a folder and repeats until a pass adds none; the second
 * walks the expressions and reports each join against that finished set. The set ignores order: a
 * variable given a folder anywhere in the body counts as one everywhere in it.
 */
#include "tools/kosp/check/FolderJoins.h"

#include <set>
#include <string>

#include "installer/script/TokenKind.h"

namespace kobold::kosp {

using namespace kobold::script;

namespace {

bool IsFolderCall(const TNode* node)
{
    static const std::set<std::string> folders = {"getProgramFilesDir", "getStartmenuDir", "getDesktopDir",
                                                  "getCommonStartmenuDir"};
    return node && node->kind == tkCall && folders.count(node->text) > 0;
}

// The variables a folder call (or another such variable) is stored in, anywhere in the body.
void CollectFolderVariables(const TNode* node, std::set<std::string>& names, bool& grew)
{
    // The loop follows the siblings and the recursion the children, so one call covers a whole
    // list of statements with all they contain.
    for (; node; node = node->next) {
        const TNode* value = node->child ? node->child->next : nullptr;
        // Only a plain = to a whole variable counts; a target with an index has a child and is
        // passed over.
        if (node->kind == tkAssign && node->child && node->child->kind == tkIdent && !node->child->child &&
            (IsFolderCall(value) || (value && value->kind == tkIdent && names.count(value->text))))
            grew |= names.insert(node->child->text).second;
        CollectFolderVariables(node->child, names, grew);
    }
}

// A name with a child is an indexed element, which the set does not cover.
bool IsFolder(const TNode* node, const std::set<std::string>& variables)
{
    return IsFolderCall(node) || (node && node->kind == tkIdent && !node->child && variables.count(node->text));
}

// What a join ends in: "a + b + c" is (a + b) + c, and ends in c.
const TNode* LastTerm(const TNode* node)
{
    while (node && node->kind == tkPlus && node->child && node->child->next) node = node->child->next;
    return node;
}

// Empty text is ruled out first, so text[0] is a real character.
bool NeedsSeparator(const TNode* node)
{
    return node && node->kind == tkStringLit && !node->text.empty() && node->text[0] != '/' && node->text[0] != '\\';
}

void FindJoins(const TNode* node, const std::set<std::string>& variables, Findings& findings)
{
    for (; node; node = node->next) {
        const bool join = node->kind == tkPlus || node->kind == tkPlusAssign;
        // In x + dir + "a" the left operand is x + dir, whose last term dir is what "a" is joined
        // to. For += the left operand is the target itself.
        const TNode* left = node->child ? LastTerm(node->child) : nullptr;
        if (join && left && IsFolder(left, variables) && NeedsSeparator(node->child->next)) {
            const std::string folder = left->kind == tkCall ? left->text + "()" : left->text;
            findings.push_back({node->line, node->column,
                                folder + " holds a folder without a trailing separator: joined to \"" + node->child->next->text +
                                    "\" it names a file beside the folder, not in it",
                                "put the separator in: " + folder + " + \"/" + node->child->next->text + "\""});
        }
        FindJoins(node->child, variables, findings);
    }
}

}  // namespace

void FindFolderJoins(const TNode& body, Findings& findings)
{
    std::set<std::string> variables;
    // With b = a standing before a = getDesktopDir(), the first pass adds a, the second b, and the
    // third adds nothing and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        CollectFolderVariables(&body, variables, grew);
    }
    FindJoins(body.child, variables, findings);
}

}  // namespace kobold::kosp
