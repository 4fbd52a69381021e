/*
 * Turns the board's stones into text and back, one number per line. Loading cuts the text line by
 * line and writes each parsed stone straight into the board, so the first bad line ends the work
 * with a message.
 */
#include "game/core/FieldFile.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace klunker {

namespace {

// A decimal whole number of 32 bits, blanks around it allowed.
bool ParseCode(std::string_view line, std::int32_t& value)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is taken off here.
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    if (line.empty()) return false;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value, 10);
    // Both tests are needed: 12x parses as 12 but stops before the end, and a number beyond 32
    // bits sets the error.
    return error == std::errc() && end == line.data() + line.size();
}

}  // namespace

std::string FieldText(const BoardGrid& board)
{
    std::string text;
    for (int c = 1; c <= board.BoardColumns(); ++c)
        for (int r = 1; r <= BoardRows; ++r) text += std::to_string(board.Stone(c, r)) + "\r\n";
    return text;
}

FieldLoad LoadFieldText(const std::string& text, BoardGrid& board)
{
    const int cells = board.BoardColumns() * BoardRows;
    std::string_view rest(text);
    for (int k = 0; k < cells; ++k) {
        if (rest.empty()) {
            return {false, "The field file ends after " + std::to_string(k) + " lines; it needs " +
                               std::to_string(cells) + "."};
        }
        // Without a line break the whole rest is the last line, so the final CR LF may be absent.
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::int32_t code = 0;
        if (!ParseCode(line, code)) {
            const std::string shown(line.substr(0, 40));
            return {false, "Line " + std::to_string(k + 1) + " of the field file: '" + shown +
                               "' is not a valid whole number."};
        }
        // With ten rows, k = 13 gives column 2, row 4.
        board.SetStone(k / BoardRows + 1, k % BoardRows + 1, code);
    }
    return {true, {}};
}

}  // namespace klunker
