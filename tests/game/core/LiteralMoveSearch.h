#pragma once

#include <cstddef>

#include "game/core/BoardGrid.h"
#include "game/core/MoveChoice.h"

namespace klunker {

// The computer move search exactly as first written: every node kept in a
// list, a fresh scratch board copied for every move. The game uses the
// faster MoveSearch; this one is the reference it is checked and measured
// against, so it stays plain and literal.
struct LiteralSearchResult {
    MoveChoice choice;
    std::size_t nodes = 0;
};
LiteralSearchResult LiteralComputerMove(const BoardGrid& board);

}  // namespace klunker
