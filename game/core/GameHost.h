#pragma once

#include <functional>
#include <string>

#include "game/core/BoardStep.h"
#include "game/core/GameStatistics.h"
#include "game/core/MoveChoice.h"

namespace klunker {

// The game reaches the world around it through three small ports, one per
// role; the main window's parts implement them, tests fake each in a few
// lines. Everything the player sees and hears travels as steps (BoardStep.h).

// The window's timers that the game switches.
class GameTimers {
public:
    virtual ~GameTimers() = default;
    virtual void StartTimer1() = 0;  // the advance, 7 s
    virtual void StopTimer1() = 0;
    virtual void StartCompiTimer() = 0;  // the computer move, 30 ms
    virtual void StopCompiTimer() = 0;
};

// What asks the player, and the hall of fame.
class GameQuestions {
public:
    virtual ~GameQuestions() = default;
    // A question box with caption text 42 and text `text`, Yes and No: true for Yes.
    virtual bool AskQuestion(int text) = 0;
    // The end of a game: the score may enter the highscore table (a relaxed
    // game's, the relaxed games' own table).
    virtual void OfferHighscore(int points, int level, bool relaxed) = 0;
    // A new game: no entry of the table is this game's yet.
    virtual void ClearLastEntry() = 0;
    // A game ended and counts for the statistics: told once per game.
    virtual void RecordGame(const GameResult& result) { (void)result; }
};

// The window itself.
class GameView {
public:
    virtual ~GameView() = default;
    // Shows the steps in order, with their waits; returns when they are shown.
    virtual void Play(const StepList& steps) = 0;
    virtual void ChooseBanner() = 0;
    // The main window's caption.
    virtual void SetCaption(const std::string& text) = 0;
    // Runs `search` away from the window's thread, so the window never
    // freezes, and then `done` with its result on the window's thread and
    // the pixel of the play area where the window would click the chosen
    // cell (the play area's geometry is the window's).
    using SearchDone = std::function<void(const MoveChoice& choice, int x, int y)>;
    virtual void RunSearch(std::function<MoveChoice()> search, SearchDone done) = 0;
    // The replay controls.
    virtual void ShowReplayPanel() = 0;
    // The boss key: the program disappears from the screen and the task bar,
    // and comes back.
    virtual void HideForBoss() = 0;
    virtual void RestoreFromBoss() = 0;
};

struct GamePorts {
    GameView& view;
    GameTimers& timers;
    GameQuestions& questions;
};

}  // namespace klunker
