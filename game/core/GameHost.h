#pragma once

#include <string>

#include "game/core/BoardHost.h"

namespace klunker {

// What the game's flow needs from the window around it, beyond the board's
// redraws: the play area as a whole, the displays, questions and the window's
// message loop. The main window implements it; tests fake it.
class GameHost : public BoardHost {
public:
    // The play area from the board image and the effects (or the pause picture).
    virtual void PaintBox1Paint() = 0;
    // Lets the window handle what is waiting (input, timers, paints) once.
    virtual void ProcessPendingMessages() = 0;
    // A question box with caption text 42 and text `text`, Yes and No: true for Yes.
    virtual bool AskQuestion(int text) = 0;

    // The display bar.
    virtual void ShowScore(int score) = 0;
    virtual void ShowColumnCount(int columns) = 0;
    virtual void ShowTargetColumns(int columns) = 0;
    virtual void ShowLevelLabel(const std::string& text) = 0;
};

}  // namespace klunker
