/*
 * Turns the search's chosen cell into the whole group around it, with its cells, size and points.
 */
#include "game/core/HintGroup.h"

#include "game/core/Scoring.h"

namespace klunker {

HintGroup HintGroupOf(const BoardGrid& board, const MoveChoice& choice)
{
    HintGroup hint;
    if (!choice.found || !choice.playable) return hint;
    BoardGrid grid = board;
    const int stone = grid.Stone(choice.column, choice.row);
    if (stone == StoneEmpty) return hint;
    hint.size = grid.FillGroup(choice.column, choice.row, stone, [&](auto&, int column, int row) {
        hint.cells.emplace_back(column, row);
    });
    // The fill has already stored a size and a cell, so a fresh, empty hint is returned for a
    // single stone.
    if (hint.size < 2) return HintGroup{};
    hint.found = true;
    hint.column = choice.column;
    hint.row = choice.row;
    hint.points = stone == StoneGold ? GroupScore(hint.size) : -1;
    return hint;
}

}  // namespace klunker
