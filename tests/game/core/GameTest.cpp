#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Game.h"
#include "tests/game/core/BoardFixture.h"

using namespace klunker;
using namespace klunker::test;
using ::testing::Contains;

namespace {

struct GameFixture {
    explicit GameFixture(std::uint64_t seed = 7) : game(StandardEdition, host, seed) { host.board = &game.board(); }

    // Puts the text rows of a board on the game's board.
    void Load(const std::vector<std::string>& rows)
    {
        BoardFixture f(StandardEdition);
        f.Load(rows);
        for (int c = 1; c <= game.board().OverflowColumn(); ++c)
            for (int r = 1; r <= BoardRows; ++r) game.board().SetStone(c, r, f.board.Stone(c, r));
        host.calls.clear();
        host.waits.clear();
    }

    FakeHost host;
    Game game;
};

TEST(Game, AClickRemovesOnlyGroupsOfTwoOrMoreAndNothingWhilePaused)
{
    struct Case {
        const char* name;
        int column, row;
        bool paused;
        bool removes;
    };
    const Case cases[] = {
        {"pair of blue", 1, 10, false, true},
        {"lone red", 2, 9, false, false},
        {"empty cell", 5, 10, false, false},
        {"no cell hit", 0, 0, false, false},
        {"pair of blue, paused", 1, 10, true, false},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.Load({".b.", "brb", "bxx"});
        if (c.paused) f.game.SetPaused(true);
        f.game.PaintBox1MouseDown(c.column, c.row);
        EXPECT_EQ(!f.host.waits.empty(), c.removes) << c.name;
        EXPECT_EQ(f.game.board().Stone(1, 10) == StoneEmpty, c.removes) << c.name;
    }
}

TEST(Game, ClicksDuringThePushAreIgnoredTheNextOneCounts)
{
    GameFixture f;
    f.Load({"bb"});
    f.host.pending = [&] { f.game.PaintBox1MouseDown(3, 10); };  // the pushed pair is at columns 2 and 3 now
    f.game.Advance();
    EXPECT_THAT(f.host.calls, Contains("ProcessPendingMessages"));
    EXPECT_FALSE(f.game.PushBusy());
    EXPECT_EQ(f.game.board().Stone(3, 10), StoneBlue) << "the click inside the push was ignored";
    EXPECT_EQ(f.host.calls.back(), "PaintBox1Paint");

    f.game.PaintBox1MouseDown(3, 10);
    EXPECT_EQ(f.game.board().Stone(3, 10), StoneEmpty);
}

TEST(Game, PausedAdvancePushesNothing)
{
    GameFixture f;
    f.Load({"bb"});
    f.game.SetPaused(true);
    f.host.calls.clear();
    f.game.Advance();
    EXPECT_TRUE(f.host.calls.empty());
    EXPECT_EQ(f.game.board().Stone(1, 10), StoneBlue);
}

TEST(Game, TheStartScreenIsTheSameForTheSameSeedEveryTime)
{
    GameFixture f(99);
    f.game.ShowStartScreen();
    std::vector<int> stones;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= BoardRows; ++r) stones.push_back(f.game.board().Stone(c, r));
    f.game.Advance();
    f.game.ShowStartScreen();
    std::vector<int> again;
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= BoardRows; ++r) again.push_back(f.game.board().Stone(c, r));
    EXPECT_EQ(stones, again);
    EXPECT_EQ(f.game.board().FreeColumnCount(), 0);
}

TEST(BoardGridCopy, ACopyIsIndependentAndFillsTheSameGroups)
{
    BoardFixture f(StandardEdition);
    f.Load({"gg.", "gbb"});
    BoardGrid copy = f.board.grid();
    EXPECT_EQ(copy.CountGroup(1, 10), 3);
    int visited = 0;
    EXPECT_EQ(copy.FillGroup(2, 10, StoneBlue, [&](Cell& cell) {
        ++visited;
        cell.stone = StoneEmpty;
    }), 2);
    EXPECT_EQ(visited, 2);
    copy.SettleStones();
    EXPECT_EQ(copy.Stone(2, 10), StoneGold);
    EXPECT_EQ(f.Rows()[9].substr(0, 3), "gbb") << "the board itself is untouched";
}

}  // namespace
