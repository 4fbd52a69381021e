#include "installer/script/FunctionLayout.h"

#include <unordered_map>
#include <vector>

namespace kobold::script {

namespace {

// The places of a frame being laid out, found by name in constant time, so a
// function with many names is laid out in time linear in its size.
class Places {
public:
    explicit Places(TFuncEntry& entry) : entry_(entry) { entry_.locals.clear(); }

    // The place of `name`, made at the end when it has none yet.
    std::int32_t Of(const std::string& name)
    {
        const auto [it, made] = index_.try_emplace(name, static_cast<std::int32_t>(entry_.locals.size()));
        if (made) entry_.locals.push_back(name);
        return it->second;
    }
    std::int32_t Find(const std::string& name) const
    {
        const auto it = index_.find(name);
        return it == index_.end() ? -1 : it->second;
    }

private:
    TFuncEntry& entry_;
    std::unordered_map<std::string, std::int32_t> index_;
};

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

void PlaceParameters(TFuncEntry& entry, Places& places)
{
    for (int i = 0; i < entry.paramCount; ++i)
        entry.paramSlot[static_cast<std::size_t>(i)] = places.Of(entry.params[static_cast<std::size_t>(i)].name);
}

// A block of one statement and a return of a value only pass on their child.
bool IsWrapper(const TNode& node)
{
    return node.child && ((node.kind == tkBlock && !node.child->next) || node.kind == tkReturn);
}

// Lets evaluation step past wrappers at once.
void MarkInner(const TNode& node)
{
    if (!IsWrapper(node)) return;
    const TNode* inner = node.child;
    while (IsWrapper(*inner)) inner = inner->child;
    node.inner = inner;
}

}  // namespace

void LayOutParameters(TFuncEntry& entry)
{
    Places places(entry);
    PlaceParameters(entry, places);
}

void LayOutFunction(TFuncEntry& entry)
{
    Places places(entry);
    PlaceParameters(entry, places);
    // A declaration keeps at most MaxStringLength characters of a name, so a
    // longer name in the body never reaches it; the declaration's own name
    // node holds the place of the shortened name.
    const auto declarations = [&entry](auto placeName) {
        Walk(entry.node, [&](const TNode& node) {
            if (node.kind != tkDecl || !node.child) return;
            for (const TNode* name = node.child->next; name; name = name->next) placeName(*name);
        });
    };
    declarations([&places](const TNode& name) { places.Of(CutString(name.text)); });
    Walk(entry.node, [&entry, &places](const TNode& node) {
        MarkInner(node);
        ShapeNode(node);
        if (node.kind != tkIdent) return;
        node.owner = entry.node;
        node.slot = places.Find(node.text);
    });
    declarations([&places](const TNode& name) { name.slot = places.Of(CutString(name.text)); });
}

}  // namespace kobold::script
