#include "installer/script/FunctionLayout.h"

#include <vector>

namespace kobold::script {

namespace {

std::int32_t PlaceOf(TFuncEntry& entry, const std::string& name)
{
    for (std::size_t k = 0; k < entry.locals.size(); ++k)
        if (entry.locals[k] == name) return static_cast<std::int32_t>(k);
    entry.locals.push_back(name);
    return static_cast<std::int32_t>(entry.locals.size() - 1);
}

// Every node below `root`, children before following siblings.
template <typename Visit>
void Walk(const TNode* root, Visit visit)
{
    std::vector<const TNode*> pending;
    if (root && root->child) pending.push_back(root->child);
    while (!pending.empty()) {
        const TNode* node = pending.back();
        pending.pop_back();
        visit(*node);
        if (node->next) pending.push_back(node->next);
        if (node->child) pending.push_back(node->child);
    }
}

std::int32_t SlotOf(const TFuncEntry& entry, const std::string& name)
{
    for (std::size_t k = 0; k < entry.locals.size(); ++k)
        if (entry.locals[k] == name) return static_cast<std::int32_t>(k);
    return -1;
}

}  // namespace

void LayOutParameters(TFuncEntry& entry)
{
    entry.locals.clear();
    for (int i = 0; i < entry.paramCount; ++i)
        entry.paramSlot[static_cast<std::size_t>(i)] = PlaceOf(entry, entry.params[static_cast<std::size_t>(i)].name);
}

void LayOutFunction(TFuncEntry& entry)
{
    LayOutParameters(entry);
    // A declaration keeps at most MaxStringLength characters of a name, so a
    // longer name in the body never reaches it; the declaration's own name
    // node holds the place of the shortened name.
    const auto declarations = [&entry](auto placeName) {
        Walk(entry.node, [&](const TNode& node) {
            if (node.kind != tkDecl || !node.child) return;
            for (const TNode* name = node.child->next; name; name = name->next) placeName(*name);
        });
    };
    declarations([&entry](const TNode& name) { PlaceOf(entry, CutString(name.text)); });
    Walk(entry.node, [&entry](const TNode& node) {
        if (node.kind != tkIdent) return;
        node.owner = entry.node;
        node.slot = SlotOf(entry, node.text);
    });
    declarations([&entry](const TNode& name) { name.slot = PlaceOf(entry, CutString(name.text)); });
}

}  // namespace kobold::script
