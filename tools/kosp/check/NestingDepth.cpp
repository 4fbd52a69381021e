#include "tools/kosp/check/NestingDepth.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kobold::kosp {

using script::TNode;

const TNode* TooDeepNode(const TNode& body, int limit)
{
    // A leaf (a number, a name) is read where it stands and adds no level.
    std::vector<std::pair<const TNode*, int>> open;
    for (const TNode* statement = body.child; statement; statement = statement->next) open.emplace_back(statement, 1);
    std::reverse(open.begin(), open.end());
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (!node->child) continue;
        if (depth > limit) return node;
        const std::size_t first = open.size();
        for (const TNode* operand = node->child; operand; operand = operand->next) open.emplace_back(operand, depth + 1);
        std::reverse(open.begin() + static_cast<std::ptrdiff_t>(first), open.end());  // the first operand is taken first
    }
    return nullptr;
}

}  // namespace kobold::kosp
