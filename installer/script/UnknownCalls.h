#pragma once

#include <string>
#include <vector>

#include "installer/script/FunctionTable.h"
#include "installer/script/SyntaxTree.h"

namespace kobold::script {

// Every call in the program whose name the table does not know, in the
// order of the source. The interpreter's pre-check stops at the first; the
// package tool reports them all.
std::vector<const TNode*> UnknownCalls(const TNode* programRoot, const FunctionTable& functions);

// "Funktion NAME nicht gefunden!"
std::string UnknownCallText(const std::string& name);

}  // namespace kobold::script
