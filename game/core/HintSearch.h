#pragma once

#include "game/core/BoardGrid.h"

namespace klunker {

// What the hint proposes: the move that gains the player the most over the
// next moves. Gold groups score b x b x 10..40, so a gold group grown before
// it is taken is worth far more than two taken apart; a plain group costs a
// point. The computer's own move search (MoveSearch.h) keeps its aims.
struct HintChoice {
    bool found = false;
    int column = 0, row = 0;  // a cell of the group
    int stone = StoneEmpty;
    int size = 0;
    // Taking a plain group first: the gold group it lets grow (its size), 0 otherwise.
    int grownGold = 0;
};

// Looks `depth` moves ahead: each move's points plus what the board it
// leaves is worth (its gold groups as they stand); the best first move, a
// gold group when nothing gains more than taking one now.
HintChoice SearchHint(const BoardGrid& board, int depth = 2);

// The largest gold group once the group at (column, row) is taken; 0 when none.
int GoldGrownBy(const BoardGrid& board, int column, int row);

// The gold on `board` as it stands: the points of all its gold groups taken as they are.
int GoldWorth(const BoardGrid& board);

}  // namespace klunker
