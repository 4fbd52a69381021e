#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/package/TXML.h"

namespace kobold::package {

// The script text of a package as lines: split at CR LF, CR or LF; a NUL byte
// ends the text.
std::vector<std::string> SplitScriptLines(std::string_view text);

// "xml.program.text": where a package keeps its script.
inline constexpr std::string_view ScriptPath = "xml.program.text";

// A loaded package's script as lines; none when the package holds no script.
std::optional<std::vector<std::string>> PackageScriptLines(const TXML& package);

}  // namespace kobold::package
