#include "game/core/Board.h"

#include <vector>

namespace klunker {

namespace {
constexpr int RemoveStageWaitMs = 70;
constexpr int DropSound = 4;
}  // namespace

Board::Board(const Edition& edition, GameRandom& random, BoardHost& host)
    : edition_(edition), random_(random), host_(host)
{
}

bool Board::IsCell(int column, int row, int columns)
{
    return column >= 1 && column <= columns + 1 && row >= 1 && row <= BoardRows;
}

bool Board::IsPlayable(int column, int row) const
{
    return column >= 1 && column <= BoardColumns() && row >= 1 && row <= BoardRows;
}

int Board::Stone(int column, int row) const
{
    return IsCell(column, row, BoardColumns()) ? At(column, row).stone : StoneEmpty;
}

void Board::SetStone(int column, int row, int stone)
{
    if (IsCell(column, row, BoardColumns())) At(column, row).stone = stone;
}

bool Board::Visited(int column, int row) const
{
    return IsCell(column, row, BoardColumns()) && At(column, row).visited;
}

void Board::ClearBoard()
{
    for (int c = 1; c <= OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) At(c, r) = Cell{};
}

void Board::ClearVisited()
{
    for (int c = 1; c <= OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) At(c, r).visited = false;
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

// Flood fill over playable cells holding `code`, through left, right, up and
// down neighbours. An explicit stack keeps it independent of the call depth.
template <typename Visit>
int Board::FillGroup(int column, int row, int code, Visit visit)
{
    ClearVisited();
    if (!IsPlayable(column, row)) return 0;
    std::vector<std::pair<int, int>> pending{{column, row}};
    int reached = 0;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        if (!IsPlayable(c, r)) continue;
        Cell& cell = At(c, r);
        if (cell.visited || cell.stone != code) continue;
        cell.visited = true;
        ++reached;
        visit(cell);
        // Pushed in reverse so they are taken left, right, up, down.
        pending.push_back({c, r + 1});
        pending.push_back({c, r - 1});
        pending.push_back({c + 1, r});
        pending.push_back({c - 1, r});
    }
    return reached;
}

int Board::CountGroup(int column, int row)
{
    return FillGroup(column, row, Stone(column, row), [](Cell&) {});
}

void Board::MarkGroup(int column, int row, int code)
{
    FillGroup(column, row, code, [](Cell& cell) { cell.stone += HighlightStep; });
}

void Board::EraseGroup(int column, int row, int code)
{
    FillGroup(column, row, code, [](Cell& cell) { cell.stone = StoneEmpty; });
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

void Board::SettleStones()
{
    for (int c = 1; c <= BoardColumns(); ++c) {
        int r = BoardRows - 1;
        while (r >= 1) {
            if (At(c, r).stone != StoneEmpty && At(c, r + 1).stone == StoneEmpty) {
                At(c, r + 1).stone = At(c, r).stone;
                At(c, r).stone = StoneEmpty;
                if (r + 1 < BoardRows) {
                    ++r;  // keep falling
                    continue;
                }
            }
            --r;
        }
    }
}

int Board::FirstEmptyColumn() const
{
    for (int c = 1; c <= BoardColumns(); ++c)
        if (IsColumnEmpty(c)) return c;
    return OverflowColumn();
}

void Board::MoveColumn(int from, int to)
{
    for (int r = 1; r <= BoardRows; ++r) At(to, r) = At(from, r);
}

void Board::PushColumn()
{
    const int f = FirstEmptyColumn();
    for (int c = f - 1; c >= 1; --c) MoveColumn(c, c + 1);
    for (int r = 1; r <= BoardRows; ++r) At(1, r) = Cell{};
    host_.PushSlideAnimation(f);
    if (!ReplayMode) {
        GenerateColumn(1);
        std::array<int, BoardRows> stones{};
        for (int r = 1; r <= BoardRows; ++r) stones[r - 1] = At(1, r).stone;
        host_.ColumnGenerated(stones);
    }
    host_.PushDropInAnimation();
}

bool Board::IsColumnEmpty(int column) const
{
    if (!IsCell(column, 1, BoardColumns())) return true;
    for (int r = 1; r <= BoardRows; ++r)
        if (At(column, r).stone != StoneEmpty) return false;
    return true;
}

int Board::FreeColumnCount() const
{
    int free = 0;
    for (int c = 1; c <= BoardColumns(); ++c)
        if (IsColumnEmpty(c)) ++free;
    return free;
}

bool Board::HasEmptyCell(int column) const
{
    for (int r = 1; r <= BoardRows; ++r)
        if (At(column, r).stone == StoneEmpty) return true;
    return false;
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
    for (int c = 2; c <= edition_.LastDropColumn(); ++c)
        if (HasEmptyCell(c)) candidates.push_back(c);
    if (!candidates.empty()) {
        host_.PlayGameSound(DropSound);
        const int k = random_.R(static_cast<int>(candidates.size())) + 1;
        DropStone(candidates[k - 1], random_.R(4) + 1);
    }
    host_.RebuildBoardImage();
}

}  // namespace klunker
