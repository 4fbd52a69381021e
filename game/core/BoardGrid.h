#pragma once

#include <array>
#include <vector>

#include "game/core/Edition.h"

namespace klunker {

enum StoneCode : int {
    StoneEmpty = 0,
    StoneGold = 1,
    StoneRed = 2,
    StoneBlue = 3,
    StoneGrey = 4,
};
inline constexpr int HighlightStep = 4;
inline constexpr int MaxStoneCode = 12;

struct Cell {
    int stone = StoneEmpty;
    bool visited = false;
};

// The cells of a board and the rules that need no window: groups, settling,
// empty columns. Plain data, so a search can copy it as often as it likes.
// Columns 1..OverflowColumn (left to right, new columns enter at 1), rows
// 1..10 (row 10 at the bottom).
class BoardGrid {
public:
    explicit BoardGrid(const Edition& edition) : edition_(&edition) {}

    const Edition& edition() const { return *edition_; }
    int BoardColumns() const { return edition_->BoardColumns; }
    int OverflowColumn() const { return edition_->OverflowColumn(); }

    // Cell access; column 1..OverflowColumn, row 1..BoardRows.
    static bool IsCell(int column, int row, int columns);
    bool IsPlayable(int column, int row) const;
    int Stone(int column, int row) const;
    void SetStone(int column, int row, int stone);
    bool Visited(int column, int row) const;

    void ClearBoard();
    // True when every cell holds the same stone as in `other`.
    bool SameStones(const BoardGrid& other) const;
    void ClearVisited();

    // Flood fill over playable cells holding `code`, through left, right, up
    // and down neighbours; `visit(cell, column, row)` for each cell reached,
    // which is then marked visited. Clears the visited marks first; gives the count.
    template <typename Visit>
    int FillGroup(int column, int row, int code, Visit visit);
    // The same, keeping the marks of earlier fills: a cell already visited
    // stops the fill, so a scan counts every group once.
    template <typename Visit>
    int FillUnvisited(int column, int row, int code, Visit visit);

    // The size of the group the cell belongs to; the board is not changed.
    int CountGroup(int column, int row) const;
    void MarkGroup(int column, int row, int code);
    void EraseGroup(int column, int row, int code);
    void SettleStones();

    // Rows 1..10 of a column.
    std::array<int, BoardRows> ColumnStones(int column) const;

    int FirstEmptyColumn() const;
    bool IsColumnEmpty(int column) const;
    int FreeColumnCount() const;

protected:
    Cell& At(int column, int row) { return cells_[column][row]; }
    const Cell& At(int column, int row) const { return cells_[column][row]; }
    void MoveColumn(int from, int to);
    bool HasEmptyCell(int column) const;

private:
    const Edition* edition_;
    // Index 0 of both dimensions is unused so the numbering stays 1-based.
    std::array<std::array<Cell, BoardRows + 1>, MaxBoardColumns + 2> cells_{};
};

template <typename Visit>
int BoardGrid::FillGroup(int column, int row, int code, Visit visit)
{
    ClearVisited();
    return FillUnvisited(column, row, code, visit);
}

template <typename Visit>
int BoardGrid::FillUnvisited(int column, int row, int code, Visit visit)
{
    if (!IsPlayable(column, row)) return 0;
    // An explicit stack keeps it independent of the call depth.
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
        visit(cell, c, r);
        // Pushed in reverse so they are taken left, right, up, down.
        pending.push_back({c, r + 1});
        pending.push_back({c, r - 1});
        pending.push_back({c + 1, r});
        pending.push_back({c - 1, r});
    }
    return reached;
}

}  // namespace klunker
