#pragma once

#include "installer/script/SyntaxTree.h"
#include "installer/script/TokenList.h"
#include "tools/kosp/check/Finding.h"

namespace kobold::kosp {

// The pitfalls of a parsed program that the installer would run without a
// word: returns that do not end their function, names nothing declares, calls
// and stores of the wrong shape or type, operands of types that do not go
// together, operator levels that read otherwise than in C, and handlers no
// script function answers. In source order.
Findings CheckScript(const script::TNode& programRoot, const script::TokenList& tokens);

}  // namespace kobold::kosp
