/*
 * Plays whole games against a fake host and checks the score, the state and what the host was
 * told. The tests call the timer handlers by hand, so ticks are counted exactly: one handler
 * pushes columns, one runs the level-complete message, one cashes in empty columns and one
 * refreshes the best pick and the free columns. Start() leaves an empty board and a cleared record
 * but a column count of 2, and the push counts below are reckoned from there. The scoring, effect
 * and grid tests at either end need no game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/core/Game.h"
#include "game/core/HintGroup.h"
#include "game/core/HintSearch.h"
#include "game/core/MoveSearch.h"
#include "game/core/Scoring.h"
#include "tests/game/core/GameFixture.h"

using namespace klunker;
using namespace klunker::test;
using ::testing::Contains;
using ::testing::Not;

namespace {

// The rows sit on both sides of each step in the score. The results fit 10, 20, 30 and 40 times
// the square of the group size, changing after 10, 20 and 30 stones: 10 stones give 10 * 100 =
// 1000, 11 give 20 * 121 = 2420 and 31 give 40 * 961 = 38440.
TEST(Scoring, GroupScoreAndPointsAsShown)
{
    const struct {
        int b, points;
        const char* shown;
    } cases[] = {
        {0, 0, "0"}, {2, 40, "40"}, {10, 1000, "1.000"}, {11, 2420, "2.420"}, {20, 8000, "8.000"},
        {21, 13230, "13.230"}, {30, 27000, "27.000"}, {31, 38440, "38.440"}, {320, 4096000, "4.096.000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GroupScore(c.b), c.points) << c.b;
        EXPECT_EQ(FormatPoints(c.points), c.shown) << c.b;
    }
    EXPECT_EQ(FormatPoints(4096000, ','), "4,096,000") << "an English game's form";
    // A saved time of 14000 in level 3 gives 126, which is 14 * 3 * 3; the test of the manual
    // advance expects 14 for the same time in level 1.
    EXPECT_EQ(TimeBonus(14000, 3), 126.0) << "w pressed twice in level 3";
    EXPECT_EQ(FillTimeBonus("Zeitbonus: %4.0f Punkte", 126.0), "Zeitbonus:  126 Punkte");
    EXPECT_EQ(FillBestPick("Best pick: %u (%s Points)", 10, "1.000"), "Best pick: 10 (1.000 Points)");
    EXPECT_EQ(FillUnsigned("%u%%", 3), "3%%") << "only the place holder is replaced";
}

// A game's number gives its board and the columns pushed in, in each
// edition's own size, whatever came before; a game without one draws a
// number that reproduces it.
TEST(Game, TheSameNumberGivesTheSameGame)
{
    // Plays one fresh game and returns the stones seen before and after a push, with the number
    // the game reports. The start screen runs first, so a game whose stones depended on earlier
    // draws would differ between seeds.
    const auto game = [](std::uint64_t seed, const Edition& edition, std::optional<std::uint64_t> number) {
        GameFixture f(seed, edition);
        f.game.ShowStartScreen();
        f.game.StartGame(false, number);
        std::vector<int> stones;
        const auto take = [&] {
            for (int c = 1; c <= edition.BoardColumns; ++c)
                for (int r = 1; r <= BoardRows; ++r) stones.push_back(f.game.board().Stone(c, r));
        };
        take();
        f.game.Timer1Timer();  // a column pushed in
        take();
        return std::make_pair(stones, f.game.gameNumber());
    };
    for (const Edition* edition : {&StandardEdition, &PremiumEdition}) {
        const auto [first, number] = game(1, *edition, 18446744073709551615ULL);
        EXPECT_EQ(number, 18446744073709551615ULL);
        EXPECT_EQ(game(99, *edition, 18446744073709551615ULL).first, first) << "another program's start, the same game";
        EXPECT_NE(game(1, *edition, 0).first, first) << "another number, another game";
        const auto [drawn, itsNumber] = game(5, *edition, std::nullopt);
        EXPECT_EQ(game(77, *edition, itsNumber).first, drawn) << "a game started without a number has one that repeats it";
    }
}

// The hint outlines exactly the group its search proposes, costs its points
// (never below zero), and is refused outside play.
TEST(Game, AHintOutlinesTheSearchsGroupAndCostsItsPoints)
{
    GameFixture f;
    f.Start();
    f.Load({"r...", "rb..", "gggg"});
    // The gold leaves row 10 and the stones above it drop: the two reds to rows 9 and 10 of column
    // 1, the blue to row 10 of column 2. That leaves the red pair as the one group to find.
    f.game.Click(1, 10, 100, 200);  // four gold: 160 points
    ASSERT_EQ(f.game.vars().Score, 160);
    const HintChoice choice = SearchHint(f.game.board().grid());
    ASSERT_TRUE(choice.found);
    BoardGrid grid = f.game.board().grid();
    const int size = grid.CountGroup(choice.column, choice.row);
    f.Clear();

    EXPECT_TRUE(f.game.RequestHint());
    EXPECT_TRUE(f.Called("Hint " + std::to_string(size) + " at " + std::to_string(choice.column) + "," +
                         std::to_string(choice.row) + " for -1"))
        << "the only group, a red pair: it would cost a point";
    const auto& effects = f.game.effects().effects();
    EXPECT_EQ(std::count_if(effects.begin(), effects.end(), [](const Effect& e) { return e.kind == ekHintFrame; }), size);
    for (const Effect& e : effects) {
        // A hint frame uses x and y as column and row, whereas a score pop-up holds the pixel
        // position of the click, so the kind has to be tested before the two are read as a cell.
        if (e.kind == ekHintFrame) {
            EXPECT_EQ(f.game.board().Stone(e.x, e.y), f.game.board().Stone(choice.column, choice.row));
        }
    }
    EXPECT_EQ(f.game.vars().Score, 160 - HintCost);
    EXPECT_EQ(f.game.hintsTaken(), 1);
    // The second hint has to reach the floor: this holds only while 160 - 2 * HintCost is zero or
    // less, so a HintCost below 80 would need other numbers here.
    f.game.RequestHint();
    EXPECT_EQ(f.game.vars().Score, 0) << "never below zero";

    f.game.SetPaused(true);
    EXPECT_FALSE(f.game.RequestHint()) << "none in a pause";
    f.game.SetPaused(false);
    f.Load({"....", "....", "rbgr"});
    f.Clear();
    EXPECT_TRUE(f.game.RequestHint());
    EXPECT_TRUE(f.Called("No hint")) << "no group to play: nothing outlined, nothing paid";
    // A request that finds no group still returns true but is not counted, so the third successful
    // call leaves the count at 2.
    EXPECT_EQ(f.game.hintsTaken(), 2);
}

// The hint maximises the player's points: a plain group that lets gold fall
// together comes first (and says the gold group it makes), gold that nothing
// can grow is taken, the largest first; the window outlines what it names.
TEST(Game, TheHintGrowsGoldBeforeTakingIt)
{
    // Gold grows here by falling, not by columns closing up. In the last case the blue group fills
    // column 2 and the lower part of column 3. Once it is gone, the gold of column 3 drops to row
    // 10 beside the gold of column 4, which makes 2, while the gold of column 1 stays apart across
    // the emptied column 2.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int column, row, stone, grown;
    } cases[] = {
        {"a red pair between two gold pairs", {"gg..", "rr..", "gg.."}, 1, 9, StoneRed, 4},
        {"gold that nothing grows: the larger", {"g..b", "g.bb", "rrgg", "rrgb"}, 3, 9, StoneGold, 0},
        {"blue under a gold stone that falls beside another", {"..g.", "..b.", "gbbg"}, 3, 9, StoneBlue, 2},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.Start();
        f.Load(c.rows);
        const HintChoice hint = SearchHint(f.game.board().grid());
        ASSERT_TRUE(hint.found) << c.name;
        EXPECT_EQ(hint.stone, c.stone) << c.name;
        EXPECT_EQ(f.game.board().Stone(c.column, c.row), hint.stone) << c.name;
        // The hint may name another cell of the group than the table does, so the stone and the
        // group's size are compared, not the coordinates. Each count runs on its own copy of the
        // grid.
        BoardGrid named = f.game.board().grid(), expected = f.game.board().grid();
        EXPECT_EQ(named.CountGroup(hint.column, hint.row), expected.CountGroup(c.column, c.row)) << c.name;
        EXPECT_EQ(hint.grownGold, c.grown) << c.name;
        if (c.grown > 0) EXPECT_EQ(GoldGrownBy(f.game.board().grid(), hint.column, hint.row), c.grown) << c.name;
    }
}

// Each case starts from 0 points, so the point that a move without gold costs cannot show: the
// blue move removes stones and the score stays 0. The gold pair pays 10 * 2 * 2 = 40.
TEST(Game, MovesScoreGoldPayOthersCostOneNeverBelowZero)
{
    struct Case {
        const char* name;
        int column, row;
        bool paused;
        int score;       // after the move, from 0
        bool removes;
        const char* sound;  // the first sound of the move, "" for none
    };
    const Case cases[] = {
        {"pair of blue", 1, 10, false, 0, true, "Sound 2"},
        {"gold pair", 3, 10, false, 40, true, "Sound 2"},
        {"lone red", 2, 9, false, 0, false, ""},
        {"empty cell", 5, 10, false, 0, false, "Sound 7"},
        {"no cell hit", 0, 0, false, 0, false, "Sound 7"},
        {"pair of blue, paused", 1, 10, true, 0, false, ""},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.Start();
        f.Load({"b..", "brg", "bxg"});
        if (c.paused) f.game.SetPaused(true);
        f.Clear();
        f.game.Click(c.column, c.row, 100, 200);
        EXPECT_EQ(f.game.vars().Score, c.score) << c.name;
        // A removal waits between its stages, so a recorded wait is the sign that stones were
        // taken.
        EXPECT_EQ(!f.host.waits.empty(), c.removes) << c.name;
        const auto firstSound = std::find_if(f.host.calls.begin(), f.host.calls.end(),
                                             [](const std::string& s) { return s.rfind("Sound", 0) == 0; });
        EXPECT_EQ(firstSound == f.host.calls.end() ? "" : *firstSound, c.sound) << c.name;
    }
    GameFixture gold;
    gold.Start();
    gold.Load({"gg"});
    gold.game.Click(1, 10, 44, 290);
    ASSERT_EQ(gold.game.effects().size(), 1);
    const Effect& popup = gold.game.effects().effects()[0];
    EXPECT_EQ(std::make_tuple(popup.kind, popup.x, popup.y, popup.points), std::make_tuple(1, 44, 290, 40));
    EXPECT_TRUE(gold.Called("Sound 3"));
}

// A click's steps are its whole story, readable alone: the sounds, the
// pop-up with the effects it joins, the score, the removal's stages with
// their waits and the settled board, in the order the player meets them.
TEST(Game, AClickHandsOverItsWholeStoryAsOneListOfSteps)
{
    GameFixture f;
    f.Start();
    f.Load({"b..", "gg."});
    f.Clear();
    // Clear() leaves the recorded step lists alone, so lists handed over during the start would be
    // counted below if they were not dropped here.
    f.host.lists.clear();
    f.game.Click(1, 10, 44, 290);
    ASSERT_EQ(f.host.lists.size(), 1u) << "one list for one click";
    std::vector<std::string> story;
    for (const BoardStep& s : f.host.lists[0]) story.push_back(StepText(s));
    // Gives the position of the first matching step, or the size of the story if there is none. A
    // missing step would therefore seem to come last, which is why its position is tested against
    // the size before the order is compared.
    const auto at = [&](const std::string& line) {
        return static_cast<int>(std::find(story.begin(), story.end(), line) - story.begin());
    };
    const std::vector<std::string> order = {"Sound 2", "Effects 1", "Frame", "Sound 3", "Score 40", "ShowBoard",
                                            "Wait 70", "BoardSettled"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_LT(at(order[i]), static_cast<int>(story.size())) << order[i] << " missing";
        if (i > 0) {
            EXPECT_LT(at(order[i - 1]), at(order[i])) << order[i - 1] << " before " << order[i];
        }
    }
    EXPECT_EQ(story.back(), "PaintBox1Paint");
    const auto& effects = std::get<step::Effects>(f.host.lists[0][static_cast<std::size_t>(at("Effects 1"))]).effects;
    EXPECT_EQ(effects[0].points, 40) << "the frame's pop-up travels in the list";
}

// From the 2 columns of the start, 15 pushes make 17, the 16th makes 18 and brings the message,
// and the next tick ends the level instead of pushing, so the count stays at 18.
TEST(Game, ALevelEndsOnTheTickAfterTheTargetAndCashesInColumnByColumn)
{
    GameFixture f;
    f.Start();
    EXPECT_EQ(f.game.vars().TargetColumns, 18);
    f.PushEmptied(15);
    EXPECT_EQ(f.game.vars().ColumnCount, 17);
    EXPECT_THAT(f.Messages(), Not(Contains("Aufr\xC3\xA4umen!")));
    f.Clear();
    f.PushEmptied(1);
    EXPECT_TRUE(f.Called("Sound 11"));
    EXPECT_THAT(f.Messages(), Contains("Aufr\xC3\xA4umen!")) << "the push that reaches the target";
    EXPECT_THAT(f.host.announced, Contains("Aufr\xC3\xA4umen!")) << "told to a screen reader as it appears";

    f.Clear();
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.State(), gsLevelComplete);
    ASSERT_FALSE(f.host.announced.empty());
    EXPECT_EQ(f.host.announced.back(), f.host.LangText(33)) << "the level-complete message too";
    EXPECT_TRUE(f.Called("ChooseBanner"));
    EXPECT_TRUE(f.Called("Sound 5"));
    EXPECT_FALSE(f.Called("Sound 1")) << "no push";
    EXPECT_EQ(f.game.vars().ColumnCount, 18);

    for (int tick = 1; tick <= 79; ++tick) f.game.sequenztimerTimer();
    EXPECT_EQ(f.game.State(), gsLevelComplete);
    f.game.sequenztimerTimer();
    EXPECT_EQ(f.game.State(), gsCashIn) << "the level-complete message ended on the 80th frame";

    // Columns 1..13 full, 14..16 empty: three ticks, one column each.
    f.Load({std::string(13, 'x')});
    const int before = f.game.vars().Score;
    for (int tick = 1; tick <= 2; ++tick) {
        f.game.abkassiertimerTimer();
        EXPECT_EQ(f.game.vars().Score, before + tick * 100) << "tick " << tick;
        EXPECT_EQ(f.game.State(), gsCashIn);
    }
    // The third tick pays for the last empty column and also leaves the phase, with no extra tick
    // before the prompt.
    f.game.abkassiertimerTimer();
    EXPECT_EQ(f.game.vars().Score, before + 300);
    EXPECT_EQ(f.game.State(), gsWaitNextLevel) << "no w pressed: no time bonus, the prompt at once";
    EXPECT_THAT(f.Messages(), Contains("Mausklick oder Leertaste,"));

    f.Clear();
    // Column 0 and row 0 mean that no cell was hit. During play such a click gives Sound 7; here
    // it starts level 2.
    f.game.Click(0, 0, 5, 5);  // anywhere on the play area
    EXPECT_EQ(f.game.State(), gsPlaying);
    EXPECT_EQ(f.game.vars().CurrentLevel, 2);
    EXPECT_EQ(f.game.vars().TargetColumns, 22);
    EXPECT_EQ(f.game.vars().ColumnCount, 2);
    EXPECT_EQ(f.game.vars().Score, before + 300) << "the score carries over";
    EXPECT_THAT(f.Messages(), Not(Contains("Mausklick oder Leertaste,")));
    // The search for the timer begins at the level's own entry, so a timer start recorded earlier
    // in the click would not satisfy it.
    const auto level = std::find(f.host.calls.begin(), f.host.calls.end(), "Level Stufe 2");
    ASSERT_NE(level, f.host.calls.end());
    EXPECT_NE(std::find(level, f.host.calls.end(), "StartTimer1"), f.host.calls.end()) << "the timer starts last";
    EXPECT_EQ(f.host.played, 1) << "the click hands its steps over once";
    // A screen reader hears the prompt go (the board's description empties) and the new level.
    ASSERT_GE(f.host.announced.size(), 2u);
    EXPECT_EQ(f.host.announced[f.host.announced.size() - 2], "") << "the prompt left the board";
    EXPECT_EQ(f.host.announced.back(), "Stufe 2");
}

// A blind player hears what a sighted one sees: a pause and its end, and the end of the game.
TEST(Game, PauseResumeAndTheEndAreAnnounced)
{
    GameFixture f;
    f.Start();
    f.game.SetPaused(true);
    EXPECT_EQ(f.host.announced.back(), "text 1004");
    f.game.SetPaused(false);
    EXPECT_EQ(f.host.announced.back(), "text 1005");
    f.host.answers = {true};
    f.game.Abort();
    EXPECT_EQ(f.host.announced.back(), "Spiel beendet!");
    const std::size_t heard = f.host.announced.size();
    f.game.SetPaused(true);
    EXPECT_EQ(f.host.announced.size(), heard) << "no game: nothing to pause";
}

// The key pushes a column, adds 100 points and saves 7000 of time. Its push counts toward the
// target: 2 + 1 + 15 = 18, one timer push fewer than a level without the key. The final score is
// 100 for the key, 16 * 100 for the empty columns and 14 as time bonus, 1714 in all.
TEST(Game, ManualAdvanceGivesABonusAndTheLevelATimeBonus)
{
    GameFixture f;
    f.Start();
    f.game.ManualAdvanceKey();
    f.game.board().ClearBoard();
    EXPECT_EQ(f.game.vars().Score, 100);
    EXPECT_EQ(f.game.vars().SavedTime, 7000);
    f.PushEmptied(15);
    f.game.Timer1Timer();  // level complete
    for (int tick = 0; tick < 80; ++tick) f.game.sequenztimerTimer();
    f.game.ManualAdvanceKey();  // not gsPlaying: only the saved time grows
    EXPECT_EQ(f.game.vars().Score, 100);
    EXPECT_EQ(f.game.vars().SavedTime, 14000);

    // The sixteenth tick pays for the last column and adds the time bonus as well, so the score
    // already holds the 14 while the bonus message is shown.
    for (int tick = 1; tick <= 16; ++tick) f.game.abkassiertimerTimer();  // 16 empty columns, 100 each
    EXPECT_EQ(f.game.State(), gsBonusShown);
    EXPECT_EQ(f.game.vars().Score, 100 + 1600 + 14);
    EXPECT_THAT(f.Messages(), Contains("Zeitbonus:   14 Punkte"));
    for (int tick = 1; tick <= 5; ++tick) f.game.abkassiertimerTimer();
    EXPECT_EQ(f.game.State(), gsBonusShown);
    f.game.abkassiertimerTimer();
    EXPECT_EQ(f.game.State(), gsWaitNextLevel) << "on the sixth tick";
    EXPECT_EQ(f.game.cashIn().BonusWait, 0);

    GameFixture idle;
    idle.game.ManualAdvanceKey();
    EXPECT_EQ(idle.game.vars().SavedTime, 0) << "nothing without a game";
}

// With 15 columns filled, the first push takes the last free one and the game goes on with the
// overflow column still empty. The next push finds no free column and ends it.
TEST(Game, APushWithNoEmptyColumnEndsTheGameTheLastFreeColumnDoesNot)
{
    GameFixture f;
    f.Start();
    f.Load({std::string(15, 'x')});  // only column 16 is empty
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.State(), gsPlaying);
    EXPECT_TRUE(f.game.board().IsColumnEmpty(f.game.board().OverflowColumn()));
    f.Clear();
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.State(), gsIdle);
    EXPECT_THAT(f.Messages(), Contains("Spiel beendet!"));
    EXPECT_TRUE(f.Called("Sound 6"));
    EXPECT_TRUE(f.Called("OfferHighscore 0 1"));
    const auto offer = std::find(f.host.calls.begin(), f.host.calls.end(), "OfferHighscore 0 1");
    EXPECT_NE(std::find(offer, f.host.calls.end(), "ProcessPendingMessages"), f.host.calls.end())
        << "the push finishes after the offer";
}

// The blue stone still in column 1 stands for two refusals: a push would have moved it to column
// 2, and the click would have removed the pair. After the pause, 16 pushes bring the count from 2
// to 18, so the next tick has a level to end.
TEST(Game, PauseBlocksClicksAndPushesButNotTheLevelEnd)
{
    GameFixture f;
    f.Start();
    f.Load({"bb"});
    f.game.SetPaused(true);
    f.game.Timer1Timer();
    f.game.ManualAdvanceKey();
    f.game.Click(1, 10, 40, 300);
    EXPECT_EQ(f.game.vars().ColumnCount, 2);
    EXPECT_EQ(f.game.board().Stone(1, 10), StoneBlue);
    f.game.SetPaused(false);
    f.PushEmptied(16);
    f.game.SetPaused(true);
    f.game.Timer1Timer();
    EXPECT_EQ(f.game.State(), gsLevelComplete) << "the level-complete test still runs";
}

TEST(Game, AbortAndNewGameAskFirst)
{
    GameFixture f;
    f.Start();
    f.host.answers = {false};
    f.game.Abort();
    EXPECT_EQ(f.game.State(), gsPlaying);
    EXPECT_TRUE(f.Called("Question 44"));
    f.host.answers = {true};
    f.game.Abort();
    EXPECT_EQ(f.game.State(), gsIdle);
    EXPECT_THAT(f.Messages(), Contains("Spiel beendet!"));
    EXPECT_TRUE(f.Called("OfferHighscore 0 1"));
    f.Clear();
    f.game.Abort();
    EXPECT_TRUE(f.host.calls.empty()) << "nothing to abort";

    GameFixture g;
    g.Start();
    g.host.answers = {false};
    g.game.StartGame(false);
    // The whole record is compared: after a no, the question is the one call the host may have
    // seen.
    EXPECT_EQ(g.host.calls, std::vector<std::string>{"Question 41"});
    g.Clear();
    g.host.answers = {true};
    g.game.StartGame(false);
    EXPECT_TRUE(g.Called("Sound 1")) << "the old game gets one last push";
    EXPECT_TRUE(g.Called("Score 100"));
    // A yes gives the old game a last push with its 100 points and then starts the new one from
    // zero, which is why Score 100 is recorded although the score ends at 0.
    EXPECT_EQ(g.game.vars().Score, 0);
    EXPECT_EQ(g.game.vars().ColumnCount, 2);
    EXPECT_TRUE(g.game.effects().effects().empty());

    GameFixture exit;
    EXPECT_TRUE(exit.game.ConfirmExit()) << "no game: no question";
    exit.Start();
    exit.host.answers = {false};
    EXPECT_FALSE(exit.game.ConfirmExit());
    EXPECT_TRUE(exit.Called("Question 43"));
}

TEST(Game, DeathMatchHasAnUnreachableTarget)
{
    GameFixture f;
    // StartGame() is called directly because the fixture's Start() would clear the recorded calls
    // that the checks below read.
    f.game.StartGame(true);
    EXPECT_EQ(f.game.vars().TargetColumns, 888);
    EXPECT_TRUE(f.Called("Level Auf Leben und Tod"));
    EXPECT_TRUE(f.Called("TargetColumns 888"));
}

// The refresh reads the board as it was loaded, so the cases step through the number of free
// columns: 14 gives no colour, 3 orange, 1 red with Sound 9, and 0 Sound 10. Three gold stones are
// worth 10 * 3 * 3 = 90.
TEST(Game, BestPickFreeColumnsAndTheirWarnings)
{
    GameFixture f;
    f.Start();
    // Two gold groups of three: the one in column 1 comes first.
    f.Load({"g..g", "g..g", "g..g"});
    f.game.goldblocktimerTimer();
    EXPECT_EQ(f.host.bestPick, "Gr\xC3\xB6\xC3\x9F" "ter Block: 3 (90 Punkte)");
    EXPECT_EQ(f.host.labelledSize, 3);
    EXPECT_EQ(f.host.labelledCells.front().first, 1);
    EXPECT_EQ(f.host.freeColumns, "Freie Spalten: 14");
    EXPECT_EQ(f.host.freeColumnsColour, step::Alert::None);

    f.Load({std::string(13, 'x')});
    f.game.goldblocktimerTimer();
    EXPECT_EQ(f.host.bestPick, "Gr\xC3\xB6\xC3\x9F" "ter Block: 0 (0 Punkte)");
    EXPECT_EQ(f.host.freeColumnsColour, step::Alert::Orange);

    f.Load({std::string(15, 'x')});
    f.Clear();
    f.game.goldblocktimerTimer();
    f.game.goldblocktimerTimer();
    EXPECT_EQ(f.host.freeColumnsColour, step::Alert::Red);
    EXPECT_EQ(std::count(f.host.calls.begin(), f.host.calls.end(), "Sound 9"), 1) << "once";
    EXPECT_THAT(f.Messages(), Contains("Aufpassen!"));
    // The warning for one free column sounds once and is armed again when a refresh sees two;
    // without this step the last Sound 9 would not come.
    f.Load({std::string(14, 'x')});
    f.game.goldblocktimerTimer();  // two free: armed again
    f.Load({std::string(15, 'x')});
    f.Clear();
    f.game.goldblocktimerTimer();
    EXPECT_TRUE(f.Called("Sound 9"));

    f.Load({std::string(16, 'x')});
    f.Clear();
    f.game.goldblocktimerTimer();
    EXPECT_TRUE(f.Called("Sound 10"));
    EXPECT_THAT(f.Messages(), Contains("AUFPASSEN!"));

    GameFixture before;
    before.Load({std::string(16, 'x')});
    before.game.goldblocktimerTimer();
    EXPECT_FALSE(before.Called("Sound 10")) << "no warnings before the first game";
}

// The keys have to come in order, but repeating the first one keeps the sequence alive: 0x10,
// 0x10, 0x11, 0x12 restores. Another key in between starts it over, so the 0x12 after 0x1E has
// nothing to finish. The low 16 bits of 0x10010 are 0x10, which counts as the first key.
TEST(Game, BossKeyHidesUntilQWEInARow)
{
    const struct {
        std::vector<int> keys;
        bool back;
    } cases[] = {
        {{0x10, 0x11, 0x12}, true},
        {{0x10, 0x10, 0x11, 0x12}, true},
        {{0x10, 0x11, 0x1E, 0x12}, false},
        {{0x11, 0x12}, false},
        {{0x10010, 0x11, 0x12}, true},  // only the low 16 bits count
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.Start();
        f.game.BossKey();
        EXPECT_TRUE(f.game.Paused());
        EXPECT_TRUE(f.Called("HideForBoss"));
        for (const int key : c.keys) f.game.BossKeyDown(key);
        EXPECT_EQ(f.Called("RestoreFromBoss"), c.back);
        EXPECT_EQ(f.game.Paused(), !c.back) << "a paused game runs again after the restore";
        EXPECT_EQ(f.game.BossMode(), !c.back);
    }
}

// The pending callback makes a click arrive while the push is still under way. By then the pair
// has moved from columns 1 and 2 to 2 and 3, so a click that got through at column 3 would remove
// it.
TEST(Game, ClicksDuringThePushAreIgnored)
{
    GameFixture f;
    f.Start();
    f.Load({"bb"});
    f.host.pending = [&] { f.game.Click(3, 10, 100, 300); };  // the pushed pair is at 2 and 3 now
    f.game.Timer1Timer();
    EXPECT_FALSE(f.game.PushBusy());
    EXPECT_EQ(f.game.board().Stone(3, 10), StoneBlue) << "the click inside the push was ignored";
    EXPECT_EQ(f.host.calls.back(), "PaintBox1Paint");
}

TEST(Effects, AgeExpireAndTheLevelCompleteMessageMovesOn)
{
    EffectList list;
    list.Add({ekScorePopup, 0, 0, 40, {}, 1});
    list.Add({ekFadingMessage, 0, -20, 0, Literal("a"), 1});
    list.Add({ekStaticMessage, 0, 0, 0, Literal("b"), 1});
    // The effects start at age 1 and grow one older per round. In the 14th round Sweep() still
    // keeps the pop-up at age 14, AgeAll() makes it 15, and the Sweep() after the loop takes it
    // out.
    for (int tick = 1; tick <= 14; ++tick) {
        EXPECT_FALSE(list.Sweep());
        list.AgeAll();
    }
    list.Sweep();
    EXPECT_EQ(list.size(), 2) << "the pop-up lives 14 frames";
    EXPECT_EQ(list.effects()[0].kind, ekFadingMessage) << "the next one moved up";

    // The pop-up rows fit 3 * age + 6: 9 at age 1 and 48 at age 14. The message rows take ages at
    // which the size equals the age, 5 and 10, and later ones at which it does not, such as 18 at
    // age 40.
    const struct {
        int kind, age, size;
    } sizes[] = {
        {ekScorePopup, 1, 9}, {ekScorePopup, 14, 48}, {ekLevelComplete, 30, 26}, {ekStaticMessage, 5, 5},
        {ekStaticMessage, 40, 18}, {ekFadingMessage, 10, 10}, {ekFadingMessage, 30, 15}, {ekFadingMessage, 54, 1},
    };
    for (const auto& s : sizes) EXPECT_EQ(EffectFontSize({s.kind, 0, 0, 0, {}, s.age}), s.size) << s.kind << "/" << s.age;

    EffectList full;
    full.Add({ekLevelComplete, 0, 0, 0, {}, 1});
    for (int i = 0; i < 150; ++i) full.Add({ekScorePopup, i, 0, i, {}, 1});
    EXPECT_EQ(full.size(), EffectList::Capacity);
    EXPECT_EQ(full.effects().front().kind, ekLevelComplete) << "the message that carries the game stays";
    EXPECT_EQ(full.effects().back().points, 149) << "the newest pop-up is kept, the oldest gave way";
}

// The gold group is (1,9), (1,10) and (2,9). FillGroup() hands each blue cell to the callback by
// reference, so emptying it there changes the copy. After settling, the gold of column 2 lies in
// row 10, where the board itself still holds blue.
TEST(BoardGridCopy, ACopyIsIndependentAndFillsTheSameGroups)
{
    BoardFixture f(StandardEdition);
    f.Load({"gg.", "gbb"});
    BoardGrid copy = f.board.grid();
    EXPECT_EQ(copy.CountGroup(1, 10), 3);
    int visited = 0;
    EXPECT_EQ(copy.FillGroup(2, 10, StoneBlue, [&](Cell& cell, int, int) {
        ++visited;
        cell.stone = StoneEmpty;
    }), 2);
    EXPECT_EQ(visited, 2);
    copy.SettleStones();
    EXPECT_EQ(copy.Stone(2, 10), StoneGold);
    EXPECT_EQ(f.Rows()[9].substr(0, 3), "gbb") << "the board itself is untouched";
}

}  // namespace
