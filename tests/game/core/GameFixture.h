#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Game.h"
#include "tests/game/core/BoardFixture.h"

namespace klunker::test {

// A game on the standard edition with a fake window.
struct GameFixture {
    explicit GameFixture(std::uint64_t seed = 7, const Edition& edition = StandardEdition)
        : game(edition, host.ports(), seed)
    {
    }

    // Puts the text rows of a board on the game's board.
    void Load(const std::vector<std::string>& rows)
    {
        BoardFixture f(game.edition());
        f.Load(rows);
        for (int c = 1; c <= game.board().OverflowColumn(); ++c)
            for (int r = 1; r <= BoardRows; ++r) game.board().SetStone(c, r, f.board.Stone(c, r));
    }
    void Start(bool deathMatch = false)
    {
        game.StartGame(deathMatch);
        game.board().ClearBoard();
        Clear();
    }
    void Clear()
    {
        host.calls.clear();
        host.waits.clear();
        host.played = 0;
    }
    bool Called(const std::string& call) const
    {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
    // Pushes by the timer, emptying the board after each push so the game
    // never ends, until `count` pushes were made.
    void PushEmptied(int count)
    {
        for (int i = 0; i < count; ++i) {
            game.Timer1Timer();
            game.board().ClearBoard();
        }
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const Effect& e : game.effects().effects()) texts.push_back(FakeHost::Words(e.message));
        return texts;
    }

    FakeHost host;
    Game game;
};

}  // namespace klunker::test
