#pragma once

#include "installer/script/SyntaxTree.h"
#include "tools/kosp/check/Finding.h"
#include "tools/kosp/check/Scope.h"

namespace kobold::kosp {

// An operator whose operands' types are known and do not go together — two
// types compared or computed with, arithmetic on bools, a string operator
// other than + — ends the run with a run-time error.
void CheckOperands(const script::TNode& node, const Scope& scope, Findings& findings);

}  // namespace kobold::kosp
