/*
 * Turns the bytes of a saved uninstall record into an UninstallPlan in one pass over its lines.
 * The first line has to be the known header; after that a "[name]" line switches the current
 * section, and the lines below it go into the list or map for that section. Malformed entries are
 * skipped without ending the read, so the one failure reported is a missing header. The disk is
 * not looked at here.
 */
#include "installer/uninstall/record/UninstallPlan.h"

#include "installer/uninstall/record/UninstallData.h"

namespace kobold::host {

namespace {
constexpr std::string_view FirstLine = "// Informationen zur Deinstallation";

// "DIGEST SIZE PATH"; a line of another form is no content.
void ReadContent(std::string_view line, UninstallPlan& plan)
{
    // Just the first two spaces separate, so the path may hold spaces: "d1 12 a b.txt" gives
    // digest "d1", size 12 and path "a b.txt".
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || second == first + 1) return;
    std::uint64_t size = 0;
    for (const char c : line.substr(first + 1, second - first - 1)) {
        // The limit leaves room for one more digit, so size * 10 + 9 cannot wrap around.
        if (c < '0' || c > '9' || size > (UINT64_MAX - 9) / 10) return;
        size = size * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // A section lists the newest first: a record merged by an older setup
    // may hold a file's earlier content below the one it has now.
    plan.contents.try_emplace(std::string(line.substr(second + 1)), UninstallPlan::Content{std::string(line.substr(0, first)), size});
}
}  // namespace

std::optional<UninstallPlan> ReadUninstallPlan(std::string_view bytes)
{
    UninstallPlan plan;
    std::string section;
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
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
            // Set by the header alone: a section without entries still vouches, and then says that
            // no folder was made.
            plan.vouched |= section == MadeFoldersSection;
        } else if (section == MadeFoldersSection) {
            plan.madeFolders.emplace_back(line);
        } else if (section == WrittenValuesSection) {
            const std::size_t tab = line.find('\t');
            // A key may come on several lines, one for each value; the value may be empty, the key
            // may not.
            if (tab != std::string_view::npos && tab > 0)
                plan.writtenValues[std::string(line.substr(0, tab))].emplace_back(line.substr(tab + 1));
        } else if (section == "dateien") {
            plan.files.emplace_back(line);
        } else if (section == "ordner") {
            plan.folders.emplace_back(line);
        } else if (section == "registry") {
            plan.registryKeys.emplace_back(line);
        } else if (section == "pruefsummen") {
            ReadContent(line, plan);
        } else if (section == "ziele" || section == "vorher") {
            const std::size_t tab = line.find('\t');
            if (tab != std::string_view::npos && tab > 0 && tab + 1 < line.size())
                (section == "ziele" ? plan.places : plan.earlier).try_emplace(std::string(line.substr(0, tab)), line.substr(tab + 1));
        } else if (section == "sprache") {
            plan.language = std::string(line);
        } else {
            // Entries above the first section header land here too, with "[]" in front.
            plan.otherLines.push_back("[" + section + "] " + std::string(line));
        }
    }
    // Empty input never reaches the header check in the loop.
    if (first) return std::nullopt;
    return plan;
}

}  // namespace kobold::host
