#pragma once

#include <utility>
#include <vector>

#include "game/core/BoardGrid.h"
#include "game/core/MoveChoice.h"

namespace klunker {

// A hint costs this many points (never below zero): a timed game stays
// fair, and the hall of fame keeps its meaning for games played with hints.
inline constexpr int HintCost = 100;
// How long its outline stays, in frames of the effects' tick (30 ms).
inline constexpr int HintFrames = 100;

// The group the computer move search would play: where it is, how big, and
// what playing it would score (a gold group its points, any other -1).
struct HintGroup {
    bool found = false;
    int column = 0, row = 0;
    int size = 0;
    int points = 0;
    std::vector<std::pair<int, int>> cells;
};

// The group of the search's first move on `board`; none when the search
// found no move that can be played as the board is.
HintGroup HintGroupOf(const BoardGrid& board, const MoveChoice& choice);

}  // namespace klunker
