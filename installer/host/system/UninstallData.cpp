/*
 * Keeps the record as one flat list of lines, where a section is just its header and the lines
 * below it.
 */
#include "installer/host/system/UninstallData.h"

#include <algorithm>

namespace kobold::host {

UninstallData::UninstallData()
    : lines_{"// Informationen zur Deinstallation", "// Automatisch erzeugt von Kobold-Setup 2.0", ""}
{
}

void UninstallData::AddUninstallEntry(const std::string& section, const std::string& line)
{
    const std::string header = "[" + section + "]";
    const auto at = std::find(lines_.begin(), lines_.end(), header);
    if (at == lines_.end()) {
        lines_.push_back(header);
        lines_.push_back(line);
    } else {
        // Adding a, then b to one section leaves header, b, a.
        lines_.insert(at + 1, line);
    }
}

}  // namespace kobold::host
