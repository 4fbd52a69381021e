/*
 * Finds where a string or a brace was left open. OpenString reads the raw lines; UnclosedBrace
 * pairs the tokens and needs the lines only for indentation and the editor's column.
 */
#include "tools/kosp/check/SourceShapes.h"

#include "installer/script/TokenKind.h"
#include "tools/kosp/check/SourceColumns.h"

namespace kobold::kosp {

namespace {
int Indentation(const std::string& line)
{
    // A tab counts as one, like a space.
    int spaces = 0;
    while (static_cast<std::size_t>(spaces) < line.size() && (line[static_cast<std::size_t>(spaces)] == ' ' ||
                                                              line[static_cast<std::size_t>(spaces)] == '\t'))
        ++spaces;
    return spaces;
}

const std::string& LineOf(const std::vector<std::string>& lines, int line)
{
    // Static, because a reference to it is returned for a line number out of range.
    static const std::string none;
    return line >= 1 && static_cast<std::size_t>(line) <= lines.size() ? lines[static_cast<std::size_t>(line - 1)] : none;
}
}  // namespace

// As the scanner reads a line: a quote opens or closes a string, and "//"
// outside a string ends the line.
std::optional<SourcePlace> OpenString(const std::vector<std::string>& lines)
{
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // Starts afresh on each line, so an open string never reaches into the next.
        std::optional<std::size_t> open;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // In s = "a//b the slashes stand inside the string and do not end the line, so the
            // quote at column 5 is reported.
            if (line[i] == '"') open = open ? std::nullopt : std::optional<std::size_t>(i);
            else if (!open && line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        }
        if (open) return SourcePlace{static_cast<int>(n + 1), static_cast<int>(*open + 1)};
    }
    return std::nullopt;
}

std::optional<SourcePlace> UnclosedBrace(const std::vector<script::TToken>& tokens, const std::vector<std::string>& lines)
{
    std::vector<const script::TToken*> open;
    const script::TToken* misplaced = nullptr;
    for (const script::TToken& token : tokens) {
        if (token.kind == script::tkLBrace) {
            open.push_back(&token);
        } else if (token.kind == script::tkRBrace && !open.empty()) {
            const script::TToken* opening = open.back();
            open.pop_back();
            // With an outer '{' at indentation 0, an inner one at 2 and a single '}' at 0, that
            // '}' pairs with the inner brace. The indentations differ, so the inner brace is
            // reported although the outer one is left on the stack.
            if (!misplaced && Indentation(LineOf(lines, token.line)) != Indentation(LineOf(lines, opening->line)))
                misplaced = opening;
        }
    }
    // When every brace is closed, odd indentation alone is no error.
    if (open.empty()) return std::nullopt;
    const script::TToken* brace = misplaced ? misplaced : open.front();
    return SourcePlace{brace->line, EditorColumn(LineOf(lines, brace->line), brace->column, "{")};
}

}  // namespace kobold::kosp
