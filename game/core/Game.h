#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/CashIn.h"
#include "game/core/FieldFile.h"
#include "game/core/GameContext.h"
#include "game/core/GoldBlockWatch.h"

namespace klunker {

// What a new game is: levels or the death match, against the clock or
// relaxed, with a given number (the same board again) or a drawn one; the
// game of the day names its day.
struct GameOptions {
    bool deathMatch = false;
    std::optional<std::uint64_t> number = std::nullopt;
    bool relaxed = false;
    std::string dailyDate = {};  // "YYYY-MM-DD" for the game of the day, else empty
};

// The game's rules and state: the flow from level to level, the moves and
// the timers' handlers. The main window forwards its clicks, keys and timer
// ticks here; each handler decides at once and hands the window one list of
// steps to show (GameView::Play), besides the displays, timers and questions
// of its ports.
class Game {
public:
    Game(const Edition& edition, GamePorts ports, std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Edition& edition() const { return g_.board.edition(); }
    Board& board() { return g_.board; }
    const Board& board() const { return g_.board; }
    GameRandom& random() { return g_.random; }
    const GameVariables& vars() const { return g_.vars; }
    GameState State() const { return g_.vars.State; }
    bool Paused() const { return g_.Paused; }
    bool PushBusy() const { return g_.PushBusy; }
    bool BossMode() const { return g_.BossMode; }
    const EffectList& effects() const { return g_.effects; }
    const CashIn& cashIn() const { return cashIn_; }

    // The start screen: every playable column filled, drawn from the seed.
    void ShowStartScreen();
    // Menu commands.
    // A new game. Each game has a number: the same number gives the same
    // board and the same columns pushed in (in the edition's own size);
    // without one the game draws its number from the generator.
    void StartGame(bool deathMatch, std::optional<std::uint64_t> number = std::nullopt);
    void StartGame(const GameOptions& options);
    std::uint64_t gameNumber() const { return gameNumber_; }
    bool relaxed() const { return g_.vars.Relaxed; }
    bool daily() const { return !dailyDate_.empty(); }
    // The window closes while a game runs: it counts as ended.
    void Leave();
    void Abort();
    void SetPaused(bool paused);
    void TogglePause() { SetPaused(!g_.Paused); }
    // True when the window may close: no game runs, or the player agrees to
    // end it (then it ends as an abort does, its score offered). "Beenden"
    // asks the exit question, the window's close box the abort question.
    bool ConfirmExit();
    bool MayClose();
    void BossKey();

    // Input of the play area and the keyboard. A mouse down names the cell it
    // hit (column and row 0 for none); the pixel x, y where it hit is only
    // kept, for the recording and the score pop-up.
    void Click(int column, int row, int x, int y);
    void ManualAdvanceKey();
    // A key went down anywhere while the game hides; its hardware scan code.
    void BossKeyDown(int scanCode);

    // The timers.
    void Timer1Timer();
    // The effects' tick: expired effects go (the end of the level-complete
    // message starts the cash-in), a frame shows the rest, then they age.
    void sequenztimerTimer();
    void abkassiertimerTimer();
    void goldblocktimerTimer();
    // The computer player: searches the board and plays the best first move.
    void compitimerTimer();
    // The group the computer would play, outlined for a few seconds, for
    // HintCost points; false (and nothing searched) during a pause, a push,
    // a search, or anything but play.
    bool RequestHint();
    int hintsTaken() const { return hintsTaken_; }

    // Replay of the recorded game, step by step.
    const ReplayRecording& recording() const { return g_.recording; }
    bool ReplayMode() const { return g_.board.ReplayMode; }
    void StartReplay();
    void ReplayStep();

    // The field file: the board's stones as text, and back.
    std::string FieldText() const { return klunker::FieldText(g_.board); }
    FieldLoad LoadField(const std::string& text);

    // Adds an on-board effect and shows it at once.
    void AddEffect(Effect effect);
    // Ages every effect by one frame, as the effects' tick does.
    void AgeEffects();

private:
    // The level label: the level, or the death match.
    void ShowLevel();
    void Advance(bool manual);
    void Push(bool manual);
    void StartNextLevel();
    void Move(int column, int row, int x, int y);
    void Landed(const std::optional<std::pair<int, int>>& cell);
    void GameOver(GameMessage text);
    bool Ask(int question);
    void NewBoard();
    void ShowDisplays();
    void ShowFirstLevel();
    void PlayComputerMove(const BoardGrid& searched, const MoveChoice& choice, int x, int y);
    void ShowHint(const BoardGrid& searched, const MoveChoice& choice);
    void ReplayColumn(int column, const ReplayEvent& event);
    void CountGame();
    void EndEarly();
    bool EndBeforeClose(int question);

    GameContext g_;
    CashIn cashIn_;
    GoldBlockWatch goldBlock_;
    std::uint64_t seed_;
    std::array<int, 2> bossKeys_{};  // the two scan codes before the last
    bool searching_ = false;         // a computer move search is under way
    int hintsTaken_ = 0;             // in the game under way
    std::uint64_t gameNumber_ = 0;   // of the game under way (or the last one)
    std::string dailyDate_;          // the day of a game of the day, else empty
    int levelsFinished_ = 0;         // in the game under way
    int bestPick_ = 0;               // its most points for one group
    bool counted_ = true;            // the game under way was told as ended
};

}  // namespace klunker
