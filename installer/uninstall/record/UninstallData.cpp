#include "installer/uninstall/record/UninstallData.h"

#include <algorithm>

namespace kobold::host {

bool IsInstallersOwnSection(std::string_view section)
{
    for (const std::string_view own : {"pruefsummen", "ziele", "vorher", MadeFoldersSection, WrittenValuesSection, RemovedSection})
        if (section == own) return true;
    return false;
}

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
        lines_.insert(at + 1, line);
    }
}

namespace {
// A record's sections in their order, each with its lines; the header apart.
using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

Sections SectionsOf(const std::vector<std::string>& lines)
{
    Sections sections;
    for (const std::string& line : lines) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') sections.push_back({line, {}});
        else if (!sections.empty() && !line.empty()) sections.back().second.push_back(line);
    }
    return sections;
}

// What a line is about in its section: lines of one key say the same
// thing of one path, and only the newest may stand. A file's content and
// place (sections "pruefsummen", DIGEST SIZE PATH, and "ziele", PATH TAB
// PLACE) are the last run's that wrote it; other lines are their own key.
std::string_view KeyOf(const std::string& header, std::string_view line)
{
    if (header == "[pruefsummen]") {
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        return second == std::string_view::npos ? line : line.substr(second + 1);
    }
    if (header == "[ziele]") return line.substr(0, line.find('\t'));
    return line;
}

// The file a line of the files' sections is about; empty for other sections.
std::string_view PathOf(const std::string& header, std::string_view line)
{
    if (header == "[dateien]") return line;
    if (header == "[pruefsummen]") return KeyOf(header, line);
    if (header == "[ziele]" || header == "[vorher]") return line.substr(0, line.find('\t'));
    return {};
}

bool HasKey(const std::string& header, const std::vector<std::string>& lines, std::string_view key)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return KeyOf(header, line) == key; });
}

std::vector<std::string> LinesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}
}  // namespace

std::vector<std::string> UninstallData::MergedWith(std::string_view earlier, std::vector<std::string>* dropped) const
{
    const std::vector<std::string> old = LinesOf(earlier);
    const bool record = !old.empty() && old.front() == lines_.front();  // bytes that are no record add nothing
    Sections merged = SectionsOf(lines_);
    const Sections before = record ? SectionsOf(old) : Sections{};
    const auto installedBefore = std::find_if(before.begin(), before.end(), [](const auto& s) { return s.first == "[dateien]"; });
    for (auto& [header, lines] : merged) {
        if (header != "[vorher]" || installedBefore == before.end()) continue;
        std::erase_if(lines, [&](const std::string& line) {
            const std::size_t tab = line.find('\t');
            const std::string path = line.substr(0, tab);
            const bool ours = std::find(installedBefore->second.begin(), installedBefore->second.end(), path) != installedBefore->second.end();
            if (ours && dropped && tab != std::string::npos) dropped->push_back(line.substr(tab + 1));
            return ours;
        });
    }
    for (const auto& [header, lines] : before) {
        auto at = std::find_if(merged.begin(), merged.end(), [&](const auto& s) { return s.first == header; });
        if (at == merged.end()) {
            merged.push_back({header, lines});
            continue;
        }
        if (header == "[sprache]") continue;  // the newer run's language
        for (const std::string& line : lines)
            if (!HasKey(header, at->second, KeyOf(header, line))) at->second.push_back(line);
    }
    // What this run removed is no longer the installation's, whoever installed it.
    const std::string removedHeader = std::string("[") + RemovedSection + "]";
    const auto removed = std::find_if(merged.begin(), merged.end(), [&](const auto& s) { return s.first == removedHeader; });
    if (removed != merged.end()) {
        const std::vector<std::string> gone = removed->second;
        merged.erase(removed);
        for (auto& [header, lines] : merged)
            std::erase_if(lines, [&](const std::string& line) {
                const std::string_view path = PathOf(header, line);
                return !path.empty() && std::find(gone.begin(), gone.end(), path) != gone.end();
            });
    }
    std::vector<std::string> out(lines_.begin(), lines_.begin() + 3);
    for (const auto& [header, lines] : merged) {
        out.push_back(header);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

std::string UninstallData::SavedBytes(std::string_view earlier, std::vector<std::string>* dropped) const
{
    std::vector<std::string> lines = MergedWith(earlier, dropped);
    // Always there, if empty: a record of this installer, whose own sections the uninstaller goes by.
    const std::string made = std::string("[") + MadeFoldersSection + "]";
    if (std::find(lines.begin(), lines.end(), made) == lines.end()) lines.push_back(made);
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace kobold::host
