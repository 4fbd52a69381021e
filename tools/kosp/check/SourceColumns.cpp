/*
 * Turns a column of the shortened line into one of the written line. It rebuilds the shortened
 * line with each character's origin, looks for the token near the column, and maps the place found
 * back.
 */
#include "tools/kosp/check/SourceColumns.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kobold::kosp {

namespace {

// The cast keeps bytes from 128 up from turning negative and passing for blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The line as the scanner reads it, and the written column of each of its characters.
struct ReadLine {
    std::string text;
    std::vector<int> origin;
};

ReadLine AsRead(const std::string& written)
{
    std::size_t first = 0, last = written.size();
    while (first < last && IsBlank(written[first])) ++first;
    while (last > first && IsBlank(written[last - 1])) --last;
    ReadLine read;
    for (std::size_t i = first; i < last; ++i) {
        // Only runs of spaces shrink, tabs inside stay. "  a  = b" is read as "a = b" with the
        // origins 3, 4, 6, 7, 8.
        if (written[i] == ' ' && !read.text.empty() && read.text.back() == ' ') continue;
        read.text += written[i];
        read.origin.push_back(static_cast<int>(i) + 1);
    }
    return read;
}

// The caller makes sure that the whole token fits into the text from `at` on.
bool SameLetters(const std::string& text, std::size_t at, const std::string& token)
{
    for (std::size_t k = 0; k < token.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(text[at + k])) != std::toupper(static_cast<unsigned char>(token[k]))) return false;
    return true;
}

}  // namespace

int EditorColumn(const std::string& written, int column, const std::string& token)
{
    const ReadLine read = AsRead(written);
    if (read.text.empty()) return column;
    const int size = static_cast<int>(read.text.size());
    // The token's occurrence whose span (one past its end included) holds the column, nearest first.
    int best = -1, distance = 0;
    for (int start = 1; !token.empty() && start + static_cast<int>(token.size()) - 1 <= size; ++start) {
        if (!SameLetters(read.text, static_cast<std::size_t>(start - 1), token)) continue;
        const int end = start + static_cast<int>(token.size());
        // For a token of three letters at 5, the columns 5 to 8 are at distance 0; 10 is at
        // distance 2 and still accepted, 11 is not. On a tie the leftmost stays.
        const int away = column < start ? start - column : column > end ? column - end : 0;
        if (away <= 2 && (best < 0 || away < distance)) best = start, distance = away;
    }
    if (best > 0) return read.origin[static_cast<std::size_t>(best - 1)];
    // The clamp gives a column outside the line its nearest character.
    return read.origin[static_cast<std::size_t>(std::clamp(column, 1, size) - 1)];
}

}  // namespace kobold::kosp
