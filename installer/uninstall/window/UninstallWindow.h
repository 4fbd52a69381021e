#pragma once

#include <QString>
#include <functional>
#include <ostream>

namespace kobold::uninstall {

// The uninstaller's windows live in a module of their own, carried inside the
// package tool (UninstallWindowBytes) and loaded only when the program runs as
// "uninstall" on a display: so the package tool's console commands start
// without the toolkit's graphical libraries. This is what the program hands it.
struct UninstallWindowCall {
    int argc = 0;
    char** argv = nullptr;
    QString folder;  // the installation's folder, named in the question
    bool english = false;  // the language the installation spoke
    // Removes the installation; what it did and what it left goes to `said`.
    std::function<int(std::ostream& said)> uninstall;
};

// The module's one exported function: asks, removes, reports; the exit code.
using UninstallWindowEntry = int (*)(const UninstallWindowCall& call);
inline constexpr char UninstallWindowEntryName[] = "KospUninstallWindow";

}  // namespace kobold::uninstall
