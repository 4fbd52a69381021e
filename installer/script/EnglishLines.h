#pragma once

#include <string>

namespace kobold::script {

// An English hint for one of the language's German error texts (scanner,
// parser, pre-check, run-time), for authors and users who do not read
// German; empty for a text it does not know. The German text itself stays
// what the installer says.
std::string EnglishHint(const std::string& germanError);

// A whole run-time error ("Laufzeitfehler im C-Interpreter:", CR, the text,
// its place) as one English line: "Run-time error in the script: ...
// (line L, column C)"; empty when its text is not known.
std::string EnglishRuntimeLine(const std::string& runtimeError);

}  // namespace kobold::script
