/*
 * Reads an uninstall record in one pass, cutting off a line at a time and filing it under the
 * section header seen last.
 */
#include "installer/host/system/UninstallPlan.h"

namespace kobold::host {

namespace {
constexpr std::string_view FirstLine = "// Informationen zur Deinstallation";
}  // namespace

std::optional<UninstallPlan> ReadUninstallPlan(std::string_view bytes)
{
    UninstallPlan plan;
    std::string section;
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // The last line may lack its line end: npos + 1 would wrap to 0 and read the same bytes
        // forever, so the view is emptied instead.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            if (line != FirstLine) return std::nullopt;
            first = false;
            continue;
        }
        if (line.empty() || line.starts_with("//")) continue;
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
        } else if (section == "dateien") {
            plan.files.emplace_back(line);
        } else if (section == "ordner") {
            plan.folders.emplace_back(line);
        } else if (section == "registry") {
            plan.registryKeys.emplace_back(line);
        } else if (section == "sprache") {
            plan.language = std::string(line);
        } else {
            // A line x under [werte] is kept as "[werte] x"; one before the first header becomes
            // "[] x".
            plan.otherLines.push_back("[" + section + "] " + std::string(line));
        }
    }
    // Still set only when the input was empty.
    if (first) return std::nullopt;
    return plan;
}

}  // namespace kobold::host
