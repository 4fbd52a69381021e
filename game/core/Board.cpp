#include "game/core/Board.h"

#include <vector>

namespace klunker {

namespace {
constexpr int RemoveStageWaitMs = 70;
constexpr int DropSound = 4;
}  // namespace

Board::Board(const Edition& edition, GameRandom& random, BoardHost& host)
    : BoardGrid(edition), random_(random), host_(host)
{
}

void Board::GenerateColumn(int column)
{
    if (!IsCell(column, 1, BoardColumns())) return;
    const bool goldRich = random_.R(3) == 0;
    for (int r = 1; r <= BoardRows; ++r) {
        if (goldRich && random_.R(3) == 0)
            At(column, r).stone = StoneGold;
        else
            At(column, r).stone = random_.R(4) + 1;
    }
}

void Board::RemoveGroup(int column, int row)
{
    const int v = Stone(column, row);
    // Only a plain stone starts a removal; anything else would mark empty cells.
    if (!IsPlayable(column, row) || v < StoneGold || v > StoneGrey) return;
    MarkGroup(column, row, v);
    host_.ShowBoard();
    host_.Wait(RemoveStageWaitMs);
    MarkGroup(column, row, Stone(column, row));
    host_.ShowBoard();
    host_.Wait(RemoveStageWaitMs);
    EraseGroup(column, row, v + 2 * HighlightStep);
    host_.ShowBoard();
    host_.Wait(RemoveStageWaitMs);
    SettleStones();
    host_.BoardSettled();
}

void Board::PushColumn()
{
    const int f = FirstEmptyColumn();
    for (int c = f - 1; c >= 1; --c) MoveColumn(c, c + 1);
    for (int r = 1; r <= BoardRows; ++r) At(1, r) = Cell{};
    host_.PushSlideAnimation(f);
    if (!ReplayMode) {
        GenerateColumn(1);
        if (recording_) recording_->AddColumn(ColumnStones(1));
    }
    host_.PushDropInAnimation();
}

void Board::DropStone(int column, int colour)
{
    if (!IsPlayable(column, 1)) return;
    int r = BoardRows;
    while (r >= 1 && At(column, r).stone != StoneEmpty) --r;
    if (r < 1) return;  // a full column has no room
    host_.FallAnimation(column, r, colour);
    At(column, r).stone = colour;
    host_.BounceAnimation(column, r);
    host_.StoneLanded(column, r);
}

void Board::RandomDrop()
{
    if (random_.R(3) != 0) return;
    std::vector<int> candidates;
    for (int c = 2; c <= edition().LastDropColumn(); ++c)
        if (HasEmptyCell(c)) candidates.push_back(c);
    if (!candidates.empty()) {
        host_.PlayGameSound(DropSound);
        const int k = random_.R(static_cast<int>(candidates.size())) + 1;
        DropStone(candidates[k - 1], random_.R(4) + 1);
    }
    host_.RebuildBoardImage();
}

}  // namespace klunker
