#pragma once

#include "game/core/BoardGrid.h"
#include "game/core/BoardHost.h"
#include "game/core/GameRandom.h"
#include "game/core/ReplayRecording.h"

namespace klunker {

// The game's board: the grid plus the operations that draw random stones and
// show their steps through the host (removal stages, pushes, drops).
class Board : public BoardGrid {
public:
    Board(const Edition& edition, GameRandom& random, BoardHost& host);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The cells alone, to copy for a search.
    const BoardGrid& grid() const { return *this; }

    void GenerateColumn(int column);
    void RemoveGroup(int column, int row);
    void PushColumn();
    void DropStone(int column, int colour);
    void RandomDrop();

    // In replay mode a push generates nothing: the caller fills column 1.
    bool ReplayMode = false;
    // Where generated columns are recorded; none by default.
    void RecordInto(ReplayRecording* recording) { recording_ = recording; }

private:
    ReplayRecording* recording_ = nullptr;
    GameRandom& random_;
    BoardHost& host_;
};

}  // namespace klunker
