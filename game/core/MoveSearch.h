#pragma once

#include <cstddef>

#include "game/core/BoardGrid.h"
#include "game/core/MoveChoice.h"

namespace klunker {

// The computer move search the game runs: up to seven removals deep, only
// groups touching the columns of the previous removal, the sequence leaving
// the fewest stones wins (then the shorter one, then the one found first).
//
// It chooses exactly what the literal search (tests/game/core/LiteralMoveSearch.h) chooses,
// quirks included, but keeps no list of nodes: only the best result so far
// matters, because every node of one first move leads to the same move.
// One board is changed and restored in place; a node's groups are found
// once; leaves are only counted.
struct MoveSearchResult {
    MoveChoice choice;
    std::size_t nodes = 0;  // positions explored (shared ones counted once)
};
MoveSearchResult SearchComputerMove(const BoardGrid& board);

}  // namespace klunker
