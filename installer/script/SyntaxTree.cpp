/*
 * Makes, links and copies nodes that one deque owns; it grows without moving them, so the raw
 * pointers between nodes and those held by callers stay valid while the tree lives.
 */
#include "installer/script/SyntaxTree.h"

#include <utility>
#include <vector>

namespace kobold::script {

TNode* SyntaxTree::NewNode(std::int32_t kind, std::string text, std::int32_t line, std::int32_t column)
{
    TNode node;
    node.kind = kind;
    node.line = line;
    node.column = column;
    node.text = std::move(text);
    nodes_.push_back(std::move(node));
    return &nodes_.back();
}

ChildAppender::ChildAppender(TNode* parent) : parent_(parent)
{
    for (TNode* c = parent->child; c; c = c->next) last_ = c;
}

void ChildAppender::Add(TNode* child)
{
    if (last_)
        last_->next = child;
    else
        parent_->child = child;
    // The child must not be null; it may bring siblings, and the next Add goes after the last of
    // them.
    last_ = child;
    while (last_->next) last_ = last_->next;
}

TNode* CopyTree(const TNode* node, SyntaxTree& into)
{
    TNode* root = nullptr;
    // Each entry pairs a source node with the pointer that is to receive its copy.
    std::vector<std::pair<const TNode*, TNode**>> pending{{node, &root}};
    while (!pending.empty()) {
        const auto [source, slot] = pending.back();
        pending.pop_back();
        if (!source) continue;
        // Kind, text and place are copied; the interpreter's cached values start empty in the
        // copy.
        TNode* copy = into.NewNode(source->kind, source->text, source->line, source->column);
        *slot = copy;
        pending.push_back({source->next, &copy->next});
        pending.push_back({source->child, &copy->child});
    }
    return root;
}

std::size_t ChildCount(const TNode* node)
{
    std::size_t n = 0;
    for (const TNode* c = node ? node->child : nullptr; c; c = c->next) ++n;
    return n;
}

}  // namespace kobold::script
