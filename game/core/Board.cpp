/*
 * Carries out the moves that change the board: removing a group, pushing in a column and dropping
 * a stone. Each move alters the cells at once and appends steps with copies of the grid, so a step
 * must be appended exactly when the cells look as it should show them. Random numbers come from
 * one shared generator, so the number and order of draws decide every later stone.
 */
#include "game/core/Board.h"

#include <vector>

namespace klunker {

namespace {
constexpr int RemoveStageWaitMs = 70;
constexpr int DropSound = 4;
}  // namespace

Board::Board(const Edition& edition, GameRandom& random)
    : BoardGrid(edition), random_(random)
{
}

void Board::GenerateColumn(int column)
{
    if (!IsCell(column, 1, BoardColumns())) return;
    const bool goldRich = random_.R(3) == 0;
    for (int r = 1; r <= BoardRows; ++r) {
        // The flag is tested first, so an ordinary column makes no extra draws. With even draws,
        // gold has a chance of 1/4 in an ordinary column and 1/3 + 2/3 x 1/4 = 1/2 in a rich one.
        if (goldRich && random_.R(3) == 0)
            At(column, r).stone = StoneGold;
        else
            At(column, r).stone = random_.R(4) + 1;
    }
}

void Board::RemoveGroup(int column, int row, StepList& steps)
{
    const int v = Stone(column, row);
    // Only a plain stone starts a removal; anything else would mark empty cells.
    if (!IsPlayable(column, row) || v < StoneGold || v > StoneGrey) return;
    // Each marking adds HighlightStep to the group's codes, so the next fill must look for the
    // raised code. Gold goes 1, 5, 9, and the erase looks for 1 + 2 x 4 = 9.
    MarkGroup(column, row, v);
    steps.push_back(step::Stage{grid()});
    steps.push_back(step::Wait{RemoveStageWaitMs});
    MarkGroup(column, row, Stone(column, row));
    steps.push_back(step::Stage{grid()});
    steps.push_back(step::Wait{RemoveStageWaitMs});
    EraseGroup(column, row, v + 2 * HighlightStep);
    steps.push_back(step::Stage{grid()});
    steps.push_back(step::Wait{RemoveStageWaitMs});
    SettleStones();
    steps.push_back(step::Settled{grid()});
}

void Board::PushColumn(StepList& steps)
{
    const int f = FirstEmptyColumn();
    // Goes from right to left so that no column is overwritten before it has been copied. With f =
    // 4 the moves are 3 to 4, 2 to 3, 1 to 2; columns beyond the gap stay put.
    for (int c = f - 1; c >= 1; --c) MoveColumn(c, c + 1);
    for (int r = 1; r <= BoardRows; ++r) At(1, r) = Cell{};
    steps.push_back(step::PushSlide{f});
    if (!ReplayMode) {
        GenerateColumn(1);
        if (recording_) recording_->AddColumn(ColumnStones(1));
    }
    steps.push_back(step::PushDropIn{grid()});
}

std::optional<std::pair<int, int>> Board::DropStone(int column, int colour, StepList& steps)
{
    if (!IsPlayable(column, 1)) return std::nullopt;
    // Searches upwards from the bottom row for the lowest empty cell.
    int r = BoardRows;
    while (r >= 1 && At(column, r).stone != StoneEmpty) --r;
    if (r < 1) return std::nullopt;  // a full column has no room
    steps.push_back(step::Fall{column, r, colour});
    // Set between the two steps, so the grid copied into Bounce already holds the stone.
    At(column, r).stone = colour;
    steps.push_back(step::Bounce{column, r, grid()});
    return std::make_pair(column, r);
}

std::optional<std::pair<int, int>> Board::RandomDrop(StepList& steps)
{
    if (random_.R(3) != 0) return std::nullopt;
    std::vector<int> candidates;
    // Column 1 never receives a random drop.
    for (int c = 2; c <= edition().LastDropColumn(); ++c)
        if (HasEmptyCell(c)) candidates.push_back(c);
    std::optional<std::pair<int, int>> landed;
    if (!candidates.empty()) {
        steps.push_back(step::Sound{DropSound});
        // Drawn in a statement of its own, so the column always comes before the colour in the
        // random sequence.
        const int k = random_.R(static_cast<int>(candidates.size())) + 1;
        landed = DropStone(candidates[k - 1], random_.R(4) + 1, steps);
    }
    // Appended even when no column had room, but not when the first draw decided against a drop.
    steps.push_back(step::Rebuild{grid()});
    return landed;
}

}  // namespace klunker
