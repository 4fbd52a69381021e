#pragma once

#include "installer/script/FunctionEntry.h"
#include "installer/script/TVar.h"

namespace kobold::script {

// Gives a script function's variables their places in its frame: the
// parameters first, in order, then every name its body declares, in the order
// they appear. Each name node of the body learns its place, so evaluation
// finds a variable without comparing names.
void LayOutFunction(TFuncEntry& entry);

// A host function's frame: one place per distinct parameter name.
void LayOutParameters(TFuncEntry& entry);

}  // namespace kobold::script
