/*
 * Finds a loaded package's script by its path and cuts it into lines.
 */
#include "installer/package/ScriptText.h"

namespace kobold::package {

std::vector<std::string> SplitScriptLines(std::string_view text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // CR LF is one break: the LF is skipped, or it would add an empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // A final break opens no further line: "a" and "a" with LF both give one line. An empty text
    // still gives one empty line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

std::optional<std::vector<std::string>> PackageScriptLines(const TXML& package)
{
    const std::optional<std::string_view> text = package.FindValue(package.Root(), ScriptPath);
    if (!text) return std::nullopt;
    return SplitScriptLines(*text);
}

}  // namespace kobold::package
