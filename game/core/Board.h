#pragma once

#include <optional>
#include <utility>

#include "game/core/BoardGrid.h"
#include "game/core/BoardStep.h"
#include "game/core/GameRandom.h"
#include "game/core/ReplayRecording.h"

namespace klunker {

// The game's board: the grid plus the operations that draw random stones.
// Each operation changes the cells at once and appends what the window is
// to show of it to `steps` (removal stages, pushes, drops).
class Board : public BoardGrid {
public:
    Board(const Edition& edition, GameRandom& random);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // The cells alone, to copy for a search or a step.
    const BoardGrid& grid() const { return *this; }

    void GenerateColumn(int column);
    void RemoveGroup(int column, int row, StepList& steps);
    void PushColumn(StepList& steps);
    // The cell where the stone landed, none when the column had no room.
    std::optional<std::pair<int, int>> DropStone(int column, int colour, StepList& steps);
    // The cell of a dropped stone, if the random draw dropped one.
    std::optional<std::pair<int, int>> RandomDrop(StepList& steps);

    // In replay mode a push generates nothing: the caller fills column 1.
    bool ReplayMode = false;
    // Where generated columns are recorded; none by default.
    void RecordInto(ReplayRecording* recording) { recording_ = recording; }

private:
    ReplayRecording* recording_ = nullptr;
    GameRandom& random_;
};

}  // namespace klunker
