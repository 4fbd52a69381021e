#pragma once

#include <string>

namespace kobold::kosp {

// An English hint for one of the installer's German error texts (scanner,
// parser, pre-check), for authors who do not read German; empty for a text
// it does not know. The German text itself stays what the installer says.
std::string EnglishHint(const std::string& germanError);

}  // namespace kobold::kosp
