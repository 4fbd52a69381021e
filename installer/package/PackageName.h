#pragma once

#include <string>

namespace kobold::package {

// The package beside the installer: its folder, then its file name up to and
// including the first "." with "kosp" appended (setup.exe reads setup.kosp,
// my.setup reads my.kosp). A name without a dot counts as if it ended in
// ".exe", so setup reads setup.kosp.
std::string PackagePath(const std::string& programPath);

}  // namespace kobold::package
