#pragma once

#include <QString>
#include <optional>

#include "installer/uninstall/window/UninstallWindow.h"

namespace kobold::uninstall {

// Loads the window module carried inside this program and runs it: its exit
// code, or none (with the reason in `why`) when it cannot be loaded.
std::optional<int> ShowUninstallWindow(const UninstallWindowCall& call, QString& why);

}  // namespace kobold::uninstall
