#pragma once

#include "installer/script/SyntaxTree.h"
#include "tools/kosp/check/Finding.h"

namespace kobold::kosp {

// A return ends only the block that holds it. Every return of a function's
// body that is not the last thing the function evaluates (one inside a loop,
// in an if without else, or in a block that other statements follow) is a
// finding: the function goes on, or ends without the value.
void FindReturnsThatDoNotEnd(const script::TNode& body, bool functionHasValue, Findings& findings);

}  // namespace kobold::kosp
