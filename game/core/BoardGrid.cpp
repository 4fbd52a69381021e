/*
 * Holds the board's rules on plain cells: bounds, groups, settling and the search for empty
 * columns. Columns and rows count from 1, and one overflow column lies right of the playable ones;
 * it can hold stones, but fills and settling leave it out. Group operations share one flood fill
 * that uses the visited marks in the cells, so each marking or erasing discards the marks of the
 * one before.
 */
#include "game/core/BoardGrid.h"

namespace klunker {

bool BoardGrid::IsCell(int column, int row, int columns)
{
    // The extra column is the overflow column: with 15 board columns, column 16 is still a cell
    // but not playable.
    return column >= 1 && column <= columns + 1 && row >= 1 && row <= BoardRows;
}

bool BoardGrid::IsPlayable(int column, int row) const
{
    return column >= 1 && column <= BoardColumns() && row >= 1 && row <= BoardRows;
}

int BoardGrid::Stone(int column, int row) const
{
    // Outside the board reads as empty, so callers may ask about neighbours without checking
    // bounds.
    return IsCell(column, row, BoardColumns()) ? At(column, row).stone : StoneEmpty;
}

void BoardGrid::SetStone(int column, int row, int stone)
{
    if (IsCell(column, row, BoardColumns())) At(column, row).stone = stone;
}

bool BoardGrid::Visited(int column, int row) const
{
    return IsCell(column, row, BoardColumns()) && At(column, row).visited;
}

void BoardGrid::ClearBoard()
{
    for (int c = 1; c <= OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) At(c, r) = Cell{};
}

bool BoardGrid::SameStones(const BoardGrid& other) const
{
    // Grids of different widths are never equal; visited marks play no part in the comparison.
    if (OverflowColumn() != other.OverflowColumn()) return false;
    for (int c = 1; c <= OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r)
            if (At(c, r).stone != other.At(c, r).stone) return false;
    return true;
}

void BoardGrid::ClearVisited()
{
    for (int c = 1; c <= OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) At(c, r).visited = false;
}

// The fill marks a copy of its own: counting leaves this board as it was.
int BoardGrid::CountGroup(int column, int row) const
{
    BoardGrid marks = *this;
    // An empty cell counts the empty cells connected to it, and a cell outside the playable
    // columns gives 0.
    return marks.FillGroup(column, row, Stone(column, row), [](Cell&, int, int) {});
}

void BoardGrid::MarkGroup(int column, int row, int code)
{
    // Raising the code does not disturb the running fill, as a reached cell is already marked
    // visited.
    FillGroup(column, row, code, [](Cell& cell, int, int) { cell.stone += HighlightStep; });
}

void BoardGrid::EraseGroup(int column, int row, int code)
{
    FillGroup(column, row, code, [](Cell& cell, int, int) { cell.stone = StoneEmpty; });
}

void BoardGrid::SettleStones()
{
    for (int c = 1; c <= BoardColumns(); ++c) {
        // Starts one above the bottom row, because each step compares a row with the one below it.
        int r = BoardRows - 1;
        while (r >= 1) {
            if (At(c, r).stone != StoneEmpty && At(c, r + 1).stone == StoneEmpty) {
                At(c, r + 1).stone = At(c, r).stone;
                At(c, r).stone = StoneEmpty;
                if (r + 1 < BoardRows) {
                    // Follows the stone down until it rests, then climbs again. With stones in
                    // rows 8 and 9 above an empty row 10, the one in row 9 drops to 10 first, then
                    // the one in row 8 drops to 9.
                    ++r;  // keep falling
                    continue;
                }
            }
            --r;
        }
    }
}

std::array<int, BoardRows> BoardGrid::ColumnStones(int column) const
{
    std::array<int, BoardRows> stones{};
    // Row 1 goes to index 0, row 10 to index 9.
    for (int r = 1; r <= BoardRows; ++r) stones[r - 1] = Stone(column, r);
    return stones;
}

int BoardGrid::FirstEmptyColumn() const
{
    for (int c = 1; c <= BoardColumns(); ++c)
        if (IsColumnEmpty(c)) return c;
    // With no playable column empty the answer is the overflow column, whether or not that one
    // holds stones.
    return OverflowColumn();
}

void BoardGrid::MoveColumn(int from, int to)
{
    // Copies whole cells, visited marks included, and leaves the source column as it was.
    for (int r = 1; r <= BoardRows; ++r) At(to, r) = At(from, r);
}

bool BoardGrid::IsColumnEmpty(int column) const
{
    // A column outside the board counts as empty; the overflow column is really examined.
    if (!IsCell(column, 1, BoardColumns())) return true;
    for (int r = 1; r <= BoardRows; ++r)
        if (At(column, r).stone != StoneEmpty) return false;
    return true;
}

int BoardGrid::FreeColumnCount() const
{
    int free = 0;
    for (int c = 1; c <= BoardColumns(); ++c)
        if (IsColumnEmpty(c)) ++free;
    return free;
}

bool BoardGrid::HasEmptyCell(int column) const
{
    // Reads the cells directly, so the column must be within 1 to OverflowColumn.
    for (int r = 1; r <= BoardRows; ++r)
        if (At(column, r).stone == StoneEmpty) return true;
    return false;
}

}  // namespace klunker
