// Relaxed games, the game of the day and the statistics each game feeds.
#include <gmock/gmock.h>
#include <set>
#include <gtest/gtest.h>

#include "game/core/DailyGame.h"
#include "game/core/GameStatistics.h"
#include "tests/game/core/GameFixture.h"

using namespace klunker;
using namespace klunker::test;
using ::testing::Contains;
using ::testing::Not;

namespace {

// The clock's ticks (the fake clock: each call is seven seconds gone) never
// push in a relaxed game, nor warn of a push; the player's w does, and the
// tick still ends a level whose target was reached.
TEST(RelaxedGame, OnlyThePlayerPushes)
{
    GameFixture f;
    f.game.StartGame(GameOptions{.relaxed = true});
    f.game.board().ClearBoard();
    const int columns = f.game.vars().ColumnCount;
    for (int tick = 0; tick < 50; ++tick) f.game.Timer1Timer();
    EXPECT_EQ(f.game.vars().ColumnCount, columns);
    EXPECT_EQ(f.game.State(), gsPlaying);

    f.Load({std::string(16, 'x')});  // no free column: a timed game would say AUFPASSEN!
    f.Clear();
    f.game.goldblocktimerTimer();
    EXPECT_FALSE(f.Called("Sound 10"));
    EXPECT_THAT(f.Messages(), Not(Contains("AUFPASSEN!")));

    f.game.board().ClearBoard();
    f.game.ManualAdvanceKey();
    EXPECT_EQ(f.game.vars().ColumnCount, columns + 1);
    while (f.game.vars().ColumnCount < f.game.vars().TargetColumns) {
        f.game.ManualAdvanceKey();
        f.game.board().ClearBoard();
    }
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.State(), gsLevelComplete);

    f.host.answers = {true};
    f.game.StartGame(false);  // the next game is timed again
    f.game.board().ClearBoard();
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.vars().ColumnCount, columns + 1);
}

// Each game is told once when it ends, whichever way: over, aborted, left
// for a new game, or by closing the window; a replay is no game.
TEST(GameResults, EveryGameIsToldOnce)
{
    GameFixture f;
    f.host.answers = {true, true};  // leave the first game, abort the second
    f.game.StartGame(false);
    f.Load({"ggg"});
    f.game.Click(1, 10, 10, 10);  // 3 gold: 90 points
    f.game.StartGame(GameOptions{.deathMatch = true});  // leaves the first
    f.game.Abort();
    f.game.Abort();  // nothing runs any more
    f.game.StartGame(GameOptions{.relaxed = true, .dailyDate = "2026-12-17"});
    f.game.Leave();
    f.game.Leave();
    ASSERT_EQ(f.host.recorded.size(), 3u);
    EXPECT_EQ(f.host.recorded[0].mode, PlayMode::Levels);
    EXPECT_EQ(f.host.recorded[0].bestPick, 90);
    EXPECT_GE(f.host.recorded[0].score, 90);
    EXPECT_EQ(f.host.recorded[1].mode, PlayMode::DeathMatch);
    EXPECT_EQ(f.host.recorded[1].bestPick, 0);
    EXPECT_EQ(f.host.recorded[2].mode, PlayMode::Relaxed);
    EXPECT_TRUE(f.host.recorded[2].daily);
    EXPECT_EQ(f.host.recorded[2].date, "2026-12-17");

    f.game.StartReplay();
    f.game.Leave();
    EXPECT_EQ(f.host.recorded.size(), 3u);
}

TEST(GameResults, AFinishedLevelCounts)
{
    GameFixture f;
    f.Start();
    f.PushEmptied(f.game.vars().TargetColumns - f.game.vars().ColumnCount);
    f.game.Timer1Timer();  // level complete
    f.host.answers = {true};
    f.game.Abort();
    ASSERT_EQ(f.host.recorded.size(), 1u);
    EXPECT_EQ(f.host.recorded[0].levelsFinished, 1);
    EXPECT_EQ(f.host.recorded[0].highestLevel, 1);
}

// The same date gives the same number in every run (the value is fixed:
// another build or another player gets it too); the next day another.
TEST(DailyGame, OneNumberPerDay)
{
    EXPECT_EQ(DailyNumber(2026, 12, 17), DailyNumber(2026, 12, 17));
    EXPECT_EQ(DailyNumber(2026, 12, 17), 8080392536902533224ull);
    std::set<std::uint64_t> numbers;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) numbers.insert(DailyNumber(2027, month, day));
    EXPECT_EQ(numbers.size(), 12u * 31u);
    EXPECT_EQ(DailyKey(2026, 1, 5), "2026-01-05");
}

TEST(Statistics, CountsAveragesAndBestsPerEditionAndMode)
{
    GameStatistics s;
    s.Add("klunker", {PlayMode::Levels, 1000, 2, 3, 240, false, {}});
    s.Add("klunker", {PlayMode::Levels, 501, 0, 1, 90, false, {}});
    s.Add("klunker-premium", {PlayMode::Levels, 7000, 4, 5, 600, false, {}});
    s.Add("klunker", {PlayMode::Relaxed, 3000, 1, 2, 150, false, {}});
    const ModeStatistics& levels = s.Of("klunker", PlayMode::Levels);
    EXPECT_EQ(levels.games, 2);
    EXPECT_EQ(levels.levelsFinished, 2);
    EXPECT_EQ(levels.bestScore, 1000);
    EXPECT_EQ(levels.averageScore(), 751);  // 750.5, rounded
    EXPECT_EQ(levels.highestLevel, 3);
    EXPECT_EQ(levels.bestPick, 240);
    EXPECT_EQ(s.Of("klunker", PlayMode::Relaxed).games, 1);
    EXPECT_EQ(s.Of("klunker", PlayMode::DeathMatch).games, 0);
    EXPECT_EQ(s.Of("klunker", PlayMode::DeathMatch).averageScore(), 0);

    // The first game of the day to end counts for the day; the later ones are practice.
    EXPECT_TRUE(s.Add("klunker", {PlayMode::Levels, 400, 0, 1, 0, true, "2026-12-17"}));
    EXPECT_FALSE(s.Add("klunker", {PlayMode::Levels, 9000, 0, 1, 0, true, "2026-12-17"}));
    EXPECT_TRUE(s.Add("klunker-premium", {PlayMode::Levels, 800, 0, 1, 0, true, "2026-12-17"}));
    EXPECT_EQ(s.DailyScore("klunker", "2026-12-17"), 400);
    EXPECT_EQ(s.DailyScore("klunker", "2026-12-16"), std::nullopt);

    int dropped = -1;
    EXPECT_EQ(GameStatistics::Parse(s.Text(), &dropped), s);
    EXPECT_EQ(dropped, 0);

    s.Reset("klunker");
    EXPECT_EQ(s.Of("klunker", PlayMode::Levels).games, 0);
    EXPECT_EQ(s.Of("klunker-premium", PlayMode::Levels).games, 2);
    EXPECT_EQ(s.DailyScore("klunker", "2026-12-17"), 400) << "the daily table stays";
}

// A damaged line is dropped and counted; the others are kept.
TEST(Statistics, DamagedLinesAreDroppedOneByOne)
{
    const std::string text = "# klunker statistics 1\n"
                             "mode klunker levels 3 1 900 500 2 240\n"
                             "mode klunker levels 3 1 9x0 500 2 240\n"     // not a number
                             "mode klunker sideways 3 1 900 500 2 240\n"   // no such mode
                             "mode klunker relaxed -3 1 900 500 2 240\n"   // negative
                             "mode klunker relaxed 3 1 900 500 2\n"        // short
                             "daily klunker 2026-1-17 400\n"               // not a date
                             "daily klunker 2026-12-17 400\r\n"
                             "\xff\xfe garbage\n";
    int dropped = 0;
    const GameStatistics s = GameStatistics::Parse(text, &dropped);
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(s.Of("klunker", PlayMode::Levels).games, 3);
    EXPECT_EQ(s.Of("klunker", PlayMode::Relaxed).games, 0);
    EXPECT_EQ(s.DailyScore("klunker", "2026-12-17"), 400);
}

}  // namespace
