#pragma once

#include "installer/script/SyntaxTree.h"
#include "tools/kosp/check/Finding.h"

namespace kobold::kosp {

// The installer's folder functions (getProgramFilesDir, getStartmenuDir,
// getDesktopDir, getCommonStartmenuDir) give a folder without a trailing
// separator: `getProgramFilesDir() + "klunker/"` names ".../dataklunker/".
// Finds such a join in one function's body: a folder call, or a variable
// given one in this function, as the last part of what + or += joins to a
// text in quotes that does not start with "/" or "\".
void FindFolderJoins(const script::TNode& body, Findings& findings);

}  // namespace kobold::kosp
