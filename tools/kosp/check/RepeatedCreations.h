#pragma once

#include "installer/script/SyntaxTree.h"
#include "tools/kosp/check/Finding.h"
#include "tools/kosp/check/ScriptFacts.h"

namespace kobold::kosp {

// By its name the older of two objects is found, so a page built twice reads
// the controls of its first building (a licence box shown unchecked reads as
// checked). Finds the creations that can make a second object of one name:
// the same name in quotes given to two creations, and a creation with a name
// in quotes inside a loop or in a function that runs more than once (named
// as a control's handler, called from a loop, or called by such a function).
// A name the script frees anywhere (freeObject) is taken as rebuilt on
// purpose, and so is every function's page when the script frees objects by
// names it computes.
void FindRepeatedCreations(const script::TNode& programRoot, const ScriptFacts& facts, Findings& findings);

}  // namespace kobold::kosp
