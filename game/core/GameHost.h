#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/BoardHost.h"
#include "game/core/MoveChoice.h"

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

    // A frame of the play area: the board image with the effects drawn over
    // it; `advanceAges` when it comes from the effect timer.
    virtual void ComposeFrame(bool advanceAges) = 0;
    // Text n of the language table in the language of this moment (UTF-8).
    virtual std::string LangText(int n) = 0;

    // The display bar.
    virtual void ShowScore(int score) = 0;
    virtual void ShowColumnCount(int columns) = 0;
    virtual void ShowTargetColumns(int columns) = 0;
    virtual void ShowLevelLabel(const std::string& text) = 0;
    // The best-pick and free-columns labels.
    enum class Alert { None, Orange, Red };
    virtual void ShowBestPick(const std::string& text) = 0;
    virtual void ShowFreeColumns(const std::string& text, Alert colour) = 0;
    // Writes the group's size on each of its cells in the board image.
    virtual void LabelBestGroup(const std::vector<std::pair<int, int>>& cells, int size) = 0;

    // The advance timer (7 s).
    virtual void StartTimer1() = 0;
    virtual void StopTimer1() = 0;

    virtual void ChooseBanner() = 0;
    // The end of a game: the score may enter the highscore table.
    virtual void OfferHighscore(int points, int level) = 0;
    // A new game: no entry of the table is this game's yet.
    virtual void ClearLastEntry() = 0;

    // The main window's caption.
    virtual void SetCaption(const std::string& text) = 0;
    // The computer move's timer (30 ms).
    virtual void StartCompiTimer() = 0;
    virtual void StopCompiTimer() = 0;
    // Runs `search` away from the window's thread, so the window never
    // freezes, and then `done` with its result on the window's thread.
    virtual void RunSearch(std::function<MoveChoice()> search, std::function<void(const MoveChoice&)> done) = 0;
    // The replay controls.
    virtual void ShowReplayPanel() = 0;

    // The boss key: the program disappears from the screen and the task bar,
    // and comes back.
    virtual void HideForBoss() = 0;
    virtual void RestoreFromBoss() = 0;
};

}  // namespace klunker
