#pragma once

#include "installer/script/SyntaxTree.h"
#include "tools/kosp/check/Finding.h"
#include "tools/kosp/check/Scope.h"

namespace kobold::kosp {

// A call against what it calls: as many arguments as parameters, each of a
// type its parameter reads (an int and a bool read each other; a string and
// a number do not), and a handler name that a script function answers, one
// taking the control's name as a string or nothing.
void CheckCall(const script::TNode& call, const Scope& scope, Findings& findings);

// The same for a value stored into a variable: the variable's declared type
// and the value's known type must agree.
void CheckStore(const script::TNode& statement, const Scope& scope, Findings& findings);

}  // namespace kobold::kosp
