#pragma once

#include <QString>
#include <optional>

#include "tools/kosp/window/UninstallWindow.h"

namespace kobold::kosp {

// Loads the window module carried inside this program and runs it: its exit
// code, or none (with the reason in `why`) when it cannot be loaded.
std::optional<int> ShowUninstallWindow(const UninstallWindowCall& call, QString& why);

}  // namespace kobold::kosp
