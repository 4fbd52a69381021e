#pragma once

#include <string>

#include "game/core/BoardGrid.h"

namespace klunker {

// The field file: the stones of the playable columns as decimal numbers, a
// line each, column 1 rows 1..10, then column 2, and so on; CR LF endings.
std::string FieldText(const BoardGrid& board);

// A field file is read up to this many bytes: far more than its 320 short lines.
inline constexpr long long FieldFileLimit = 1 << 20;

struct FieldLoad {
    bool complete = false;
    std::string error;  // what went wrong, for the message box
};

// Reads the stones back in file order. A line that is no whole number, or
// too few lines, stop the load: the cells read before it keep their new
// values, the rest stay. Codes are taken as they are.
FieldLoad LoadFieldText(const std::string& text, BoardGrid& board);

}  // namespace klunker
