#pragma once

#include "installer/script/SyntaxTree.h"

namespace kobold::kosp {

// How deep a run may nest (the interpreter's evaluation depth).
inline constexpr int RunNestingLimit = 3000;

// The first node of a function body (in the order a run descends) that lies
// deeper than a run may nest, counting the statements and every node with
// operands as the interpreter counts its levels; none when the body fits.
// The walk keeps its own stack: a body of any depth is measured, which the
// checker's other walks (recursive, one frame a level) must not be given.
const script::TNode* TooDeepNode(const script::TNode& body, int limit = RunNestingLimit);

}  // namespace kobold::kosp
