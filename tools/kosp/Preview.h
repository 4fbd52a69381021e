#pragma once

#include <QString>
#include <ostream>

namespace kobold::kosp {

// `kosp run --root DIR`: the run writes everything under DIR, each path
// placed there by its full name (the menu folder ~/.local/share/applications
// as DIR/home/NAME/.local/share/applications, /opt as DIR/opt), the settings
// stores and the journal too. The script sees the names it would see
// without the preview. False with the reason when DIR cannot be made.
bool EnterPreview(const QString& dir, QString& why);

// What the run made under the preview root, by the names it would have had:
// folders, files with their sizes, menu and desktop entries with what they
// start, settings with their values, uninstall records with their sections.
void PrintPlan(std::ostream& out);

}  // namespace kobold::kosp
