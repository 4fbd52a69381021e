#pragma once

#include <cstdint>

#include "game/core/Board.h"
#include "game/core/GameHost.h"
#include "game/core/GameRandom.h"

namespace klunker {

// The game's rules and state: the board, the one random generator and the
// flags. The main window forwards its clicks, keys and timer ticks here and
// carries out what the game asks of it through GameHost.
class Game {
public:
    Game(const Edition& edition, GameHost& host, std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Edition& edition() const { return board_.edition(); }
    Board& board() { return board_; }
    const Board& board() const { return board_; }
    GameRandom& random() { return random_; }
    bool Paused() const { return paused_; }
    bool PushBusy() const { return pushBusy_; }

    // The start screen: every playable column filled, drawn from the seed.
    void ShowStartScreen();
    void SetPaused(bool paused);
    // A mouse down on the play area; column and row 0 when it hit no cell.
    void PaintBox1MouseDown(int column, int row);
    // A new column comes in from the left, then perhaps a stone drops.
    void Advance();

private:
    std::uint64_t seed_;
    GameRandom random_;
    GameHost& host_;
    Board board_;
    bool paused_ = false;
    bool pushBusy_ = false;
};

}  // namespace klunker
