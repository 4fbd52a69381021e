#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "installer/script/NodeShape.h"

namespace kobold::script {

struct TVar;
class CallTarget;

struct TNode {
    std::int32_t kind = 0;
    std::int32_t line = 0;    // of the operator token, for operator nodes
    std::int32_t column = 0;
    std::string text;
    TNode* next = nullptr;    // next sibling
    TNode* child = nullptr;   // first child

    // Filled by the interpreter on first use (a number's value, a call's
    // function number) so loops do not repeat the work; `cacheTag` says
    // what the cache holds, 0 nothing.
    mutable std::uint32_t cacheTag = 0;
    mutable std::int32_t cache = 0;
    // A name inside a function, resolved when the program is prepared: the
    // function's node, and the name's place in that function's frame (-1
    // when the function has no variable of that name).
    mutable const TNode* owner = nullptr;
    mutable std::int32_t slot = -1;
    // The global a name reaches, valid while `cacheTag` holds the globals'
    // generation of the interpreter that looked it up.
    mutable TVar* global = nullptr;
    // The function a call reaches, valid with the call's function number.
    mutable CallTarget* callee = nullptr;
    // For a block of one statement or a return of a value inside a function:
    // the node its evaluation comes down to, past any such wrappers.
    mutable const TNode* inner = nullptr;
    // What the fast paths of evaluation found the node to be.
    mutable NodeShape shape = NodeShape::Unknown;
};

// Owns every node of a syntax tree. Nodes are released all at once with the
// tree, so neither deep nesting nor long sibling chains cost any stack.
class SyntaxTree {
public:
    SyntaxTree() = default;
    SyntaxTree(const SyntaxTree&) = delete;
    SyntaxTree& operator=(const SyntaxTree&) = delete;

    TNode* NewNode(std::int32_t kind, std::string text = {}, std::int32_t line = 0, std::int32_t column = 0);
    std::size_t NodeCount() const { return nodes_.size(); }

private:
    std::deque<TNode> nodes_;
};

// Appends children in order without walking the chain each time.
class ChildAppender {
public:
    explicit ChildAppender(TNode* parent);
    void Add(TNode* child);

private:
    TNode* parent_;
    TNode* last_ = nullptr;
};

// A deep copy of `node`, its children and the siblings that follow it, made
// in `into`; without recursion, so any depth and length can be copied.
TNode* CopyTree(const TNode* node, SyntaxTree& into);

// The children of a node, counted.
std::size_t ChildCount(const TNode* node);

}  // namespace kobold::script
