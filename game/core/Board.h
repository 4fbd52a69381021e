#pragma once

#include <array>

#include "game/core/BoardHost.h"
#include "game/core/Edition.h"
#include "game/core/GameRandom.h"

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

// The grid of stones: columns 1..OverflowColumn (left to right, new columns
// enter at 1), rows 1..10 (row 10 at the bottom).
class Board {
public:
    Board(const Edition& edition, GameRandom& random, BoardHost& host);

    const Edition& edition() const { return edition_; }
    int BoardColumns() const { return edition_.BoardColumns; }
    int OverflowColumn() const { return edition_.OverflowColumn(); }

    // Cell access; column 1..OverflowColumn, row 1..BoardRows.
    static bool IsCell(int column, int row, int columns);
    bool IsPlayable(int column, int row) const;
    int Stone(int column, int row) const;
    void SetStone(int column, int row, int stone);
    bool Visited(int column, int row) const;

    void ClearBoard();
    void ClearVisited();
    void GenerateColumn(int column);

    int CountGroup(int column, int row);
    void MarkGroup(int column, int row, int code);
    void EraseGroup(int column, int row, int code);
    void RemoveGroup(int column, int row);
    void SettleStones();

    int FirstEmptyColumn() const;
    void PushColumn();
    bool IsColumnEmpty(int column) const;
    int FreeColumnCount() const;
    void DropStone(int column, int colour);
    void RandomDrop();

    // In replay mode a push generates nothing: the caller fills column 1.
    bool ReplayMode = false;

private:
    template <typename Visit>
    int FillGroup(int column, int row, int code, Visit visit);
    void MoveColumn(int from, int to);
    bool HasEmptyCell(int column) const;

    Cell& At(int column, int row) { return cells_[column][row]; }
    const Cell& At(int column, int row) const { return cells_[column][row]; }

    const Edition& edition_;
    GameRandom& random_;
    BoardHost& host_;
    // Index 0 of both dimensions is unused so the numbering stays 1-based.
    std::array<std::array<Cell, BoardRows + 1>, MaxBoardColumns + 2> cells_{};
};

}  // namespace klunker
