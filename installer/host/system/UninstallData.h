#pragma once

#include <string>
#include <vector>

namespace kobold::host {

// The record of what an installation created, as lines of sections
// ("[name]" then its entries, the newest first), kept until the script saves it.
class UninstallData {
public:
    UninstallData();  // the three header lines

    // Puts `line` right below the header of `section`; a new section goes to the end.
    void AddUninstallEntry(const std::string& section, const std::string& line);
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace kobold::host
