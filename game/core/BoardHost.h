#pragma once

#include <array>

#include "game/core/Edition.h"

namespace klunker {

// What the board operations need from the window around them: redraws,
// animations, waits and sounds. The main window implements it; tests fake it.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    // One stage of a removal: effects frame, board image rebuilt, play area painted.
    virtual void ShowBoard() = 0;
    // Blocks for ms milliseconds after what was drawn has reached the screen.
    virtual void Wait(int ms) = 0;
    // After the stones settled: board image rebuilt, play area painted, effects frame drawn.
    virtual void BoardSettled() = 0;
    virtual void RebuildBoardImage() = 0;

    // Push: slide of columns 1..firstEmpty-1 (old picture), then drop-in of the new column 1.
    virtual void PushSlideAnimation(int firstEmpty) = 0;
    virtual void PushDropInAnimation() = 0;
    // Drop: the stone falls through rows 1..row, then the column below bounces.
    virtual void FallAnimation(int column, int row, int colour) = 0;
    virtual void BounceAnimation(int column, int row) = 0;
    // A dropped stone landed: the landing frame on the board.
    virtual void StoneLanded(int column, int row) = 0;

    virtual void PlayGameSound(int number) = 0;
};

}  // namespace klunker
