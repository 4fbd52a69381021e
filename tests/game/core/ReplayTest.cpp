/*
 * Plays short games against a fake host and checks four areas: the replay of a recorded game, what
 * the recording takes in, the field text, and the computer's move. Boards are compared as rows of
 * stone letters, with row r at index r - 1. For the replay, Play keeps a Snapshot after each step
 * and the replayed game is held against that list. The other tests mostly load small boards, which
 * land at the bottom left, and read the host's log of calls. Clear empties that log, so a later
 * Called speaks only of what came after it.
 */
#include <gtest/gtest.h>

#include "tests/game/core/GameFixture.h"

using namespace klunker;
using namespace klunker::test;

namespace {

struct Snapshot {
    std::vector<std::string> rows;
    int score;
};

Snapshot Take(GameFixture& f) { return {RowsOf(f.game.board()), f.game.vars().Score}; }

// The first group of two or more, column by column: the cell to click.
bool FirstGroup(Board& board, int& column, int& row)
{
    // The caller's variables are the loop counters themselves, so a hit returns with both still on
    // the cell. Without a hit they end one past the board and must not be used; Play pushes then
    // instead of clicking.
    for (column = 1; column <= board.BoardColumns(); ++column)
        for (row = 1; row <= BoardRows; ++row)
            if (board.Stone(column, row) != StoneEmpty && board.CountGroup(column, row) >= 2) return true;
    return false;
}

bool Dropped(const FakeHost& host)
{
    // rfind with start 0 can match only at the very beginning, so this asks whether a call starts
    // with Fall, whatever follows.
    for (const std::string& call : host.calls)
        if (call.rfind("Fall", 0) == 0) return true;
    return false;
}

// Steps 2, 5, 8 and 11 are pushes, so twelve steps hold four sure pushes and at most eight clicks.
// The number also enters the expected count of events.
constexpr int Steps = 12;

// Plays clicks on groups and, every third step, a push; the board and score
// after each step.
std::vector<Snapshot> Play(GameFixture& f)
{
    f.game.StartGame(false);
    // The board before the first step is entry 0, so entry i is the state after i steps and the
    // list ends with 13 entries.
    std::vector<Snapshot> steps{Take(f)};
    for (int step = 0; step < Steps; ++step) {
        int column = 0, row = 0;
        // A board with no group left gets a push as well, so that no step passes without an event.
        if (step % 3 == 2 || !FirstGroup(f.game.board(), column, row)) {
            f.game.Timer1Timer();
        } else {
            f.game.Click(column, row, column * 30 + 3, row * 29 + 3);  // the pixel is only recorded
        }
        steps.push_back(Take(f));
    }
    return steps;
}

TEST(Replay, ASeededGameReplaysToTheSameBoardAndScoreAtEveryStep)
{
    // Random drops are not recorded, so a game with one replays differently,
    // as intended: the first seed whose pushes drop nothing is taken.
    std::uint64_t seed = 1;
    // The same seed gives the same game, so the seed found by a probe can be played again below.
    // If seeds 1 to 99 all drop something, the loop ends with 100 untried and the assertion on
    // Dropped decides.
    for (; seed < 100; ++seed) {
        GameFixture probe(seed);
        Play(probe);
        if (!Dropped(probe.host)) break;
    }
    GameFixture f(seed);
    const std::vector<Snapshot> steps = Play(f);
    ASSERT_FALSE(Dropped(f.host));
    ASSERT_EQ(f.game.State(), gsPlaying);
    const auto& events = f.game.recording().events();
    ASSERT_EQ(events.front().kind, reStart);
    EXPECT_EQ(events.front().payload, std::vector<std::int32_t>{StandardEdition.StartColumns});
    // One event for the start, one for each start column and one for each step, be it a push or a
    // click.
    ASSERT_EQ(events.size(), std::size_t(1 + StandardEdition.StartColumns + Steps));

    // StartReplay carries out the start and its columns at once, so the board must equal entry 0
    // before any ReplayStep. From there one ReplayStep stands for one step of Play.
    f.game.StartReplay();
    EXPECT_TRUE(f.Called("ShowReplayPanel"));
    EXPECT_TRUE(f.game.ReplayMode());
    EXPECT_EQ(RowsOf(f.game.board()), steps[0].rows) << "the start applied";
    EXPECT_EQ(f.game.vars().Score, 0);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        f.game.ReplayStep();
        EXPECT_EQ(RowsOf(f.game.board()), steps[i].rows) << "step " << i;
        EXPECT_EQ(f.game.vars().Score, steps[i].score) << "step " << i;
    }
    EXPECT_EQ(f.game.recording().events().size(), events.size()) << "a replay records nothing";
    f.game.ReplayStep();  // past the end
    EXPECT_EQ(RowsOf(f.game.board()), steps.back().rows);
}

TEST(Replay, OnlyAcceptedClicksAreRecordedAndANewGameStartsAfresh)
{
    GameFixture f;
    f.Start();
    // The rows land in 9 and 10: the red at 1,9 has blues to its right and below, while the blues
    // at 2,9, 1,10 and 2,10 touch and form the group of three.
    f.Load({"rbr", "bbg"});
    const std::size_t before = f.game.recording().events().size();
    f.game.Click(1, 9, 10, 10);  // a single red
    EXPECT_EQ(f.game.recording().events().size(), before);
    f.game.Click(2, 10, 44, 290);  // three blues
    ASSERT_EQ(f.game.recording().events().size(), before + 1);
    EXPECT_EQ(f.game.recording().events().back().kind, reClick);
    // The payload is the clicked pixel, not the cell 2,10.
    EXPECT_EQ(f.game.recording().events().back().payload, (std::vector<std::int32_t>{44, 290}));

    f.host.answers = {false};  // declines the new game: the recording stays
    f.game.StartGame(false);
    EXPECT_EQ(f.game.recording().events().size(), before + 1);
    f.host.answers = {true};
    f.game.StartGame(false);
    EXPECT_EQ(f.game.recording().events().size(), std::size_t(1 + StandardEdition.StartColumns));
}

TEST(FieldFile, SavesAndLoadsThePlayableColumns)
{
    GameFixture f(3, PremiumEdition);
    f.game.ShowStartScreen();
    const std::string text = f.game.FieldText();
    // 32 columns of 10 rows with one number per line. The lines run down a column before the next
    // one begins.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 320);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), std::to_string(f.game.board().Stone(1, 1)) + "\r\n");
    const auto saved = RowsOf(f.game.board());
    f.game.board().ClearBoard();
    f.game.board().SetStone(33, 10, StoneRed);  // the overflow column is neither written nor read
    f.Clear();
    EXPECT_TRUE(f.game.LoadField(text).complete);
    EXPECT_TRUE(f.Called("RebuildBoardImage"));
    for (int c = 1; c <= 32; ++c)
        for (int r = 1; r <= BoardRows; ++r) EXPECT_EQ(StoneChar(f.game.board().Stone(c, r)), saved[r - 1][c - 1]);
    EXPECT_EQ(f.game.board().Stone(33, 10), StoneRed);
}

TEST(FieldFile, ABadFileStopsAtTheBadLineAndKeepsWhatWasRead)
{
    // Column 1 is filled with grey first, so grey cells show what the load left alone. In the
    // first case 2 and 3 go into rows 1 and 2, zwei stops the load, and rows 3 to 10 stay grey.
    // The 160 is 16 columns of 10 rows. A final line end opens no further line: two numbers with
    // their line ends count as 2 lines.
    const struct {
        const char* name;
        std::string text;
        int cellsRead;
        const char* error;
    } cases[] = {
        {"a word", "2\r\n3\r\nzwei\r\n", 2, "Line 3 of the field file: 'zwei' is not a valid whole number."},
        {"too short", "2\r\n3\r\n", 2, "The field file ends after 2 lines; it needs 160."},
        {"empty", "", 0, "The field file ends after 0 lines; it needs 160."},
        {"too large a number", "99999999999\n", 0, "Line 1 of the field file: '99999999999' is not a valid whole number."},
        {"an empty line", "2\n\n", 1, "Line 2 of the field file: '' is not a valid whole number."},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.game.board().ClearBoard();
        for (int r = 1; r <= BoardRows; ++r) f.game.board().SetStone(1, r, StoneGrey);
        f.Clear();
        const FieldLoad load = f.game.LoadField(c.text);
        EXPECT_FALSE(load.complete) << c.name;
        EXPECT_EQ(load.error, c.error) << c.name;
        EXPECT_FALSE(f.Called("RebuildBoardImage")) << c.name;
        for (int k = 0; k < BoardRows; ++k)
            EXPECT_EQ(f.game.board().Stone(1, k + 1), k < c.cellsRead ? 2 + k : StoneGrey) << c.name << " cell " << k;
    }
    GameFixture odd;
    std::string codes = " -5 \n+7\n1000\n";
    // Three codes are there already, so 157 zeros bring the text to the 160 lines it needs.
    for (int k = 3; k < 160; ++k) codes += "0\n";
    EXPECT_TRUE(odd.game.LoadField(codes).complete) << "codes are taken as they are";
    EXPECT_EQ(odd.game.board().Stone(1, 1), -5);
    EXPECT_EQ(odd.game.board().Stone(1, 2), 7);
    EXPECT_EQ(odd.game.board().Stone(1, 3), 1000);
}

TEST(ComputerMove, PlaysTheChosenMoveOnceAndWaitsWhilePaused)
{
    GameFixture f;
    f.Start();
    // Taking the three blues leaves two stones, taking the reds leaves three: hence the 2 in the
    // caption and the click on the blues' first cell, 4,10.
    f.Load({"rr.bbb"});
    f.game.SetPaused(true);
    f.game.compitimerTimer();
    EXPECT_FALSE(f.Called("StopCompiTimer")) << "waits, still switched on";
    f.game.SetPaused(false);
    f.game.compitimerTimer();
    EXPECT_EQ(f.host.caption, "Es gibt Z\xC3\xBCge f\xC3\xBCr Minsteine 2");
    EXPECT_EQ(RowsOf(f.game.board())[9].substr(0, 6), "rr....") << "the three blues were played";
    EXPECT_TRUE(f.Called("StopCompiTimer"));
    EXPECT_FALSE(f.Called("StartCompiTimer")) << "one switching on, one move";
    EXPECT_EQ(f.game.recording().events().back().payload, (std::vector<std::int32_t>{4 * 30, 10 * 29}));
}

TEST(ComputerMove, NothingToPlaySetsTheCaptionOnly)
{
    GameFixture f;
    f.Start();
    // The reds touch only once the gap is closed, so the search has a result with 0 stones left
    // but no cell to click. With rb there is no group at all, which gives the other caption.
    f.Load({"r.r"});
    f.game.compitimerTimer();
    EXPECT_EQ(f.host.caption, "Es gibt Z\xC3\xBCge f\xC3\xBCr Minsteine 0");
    EXPECT_EQ(RowsOf(f.game.board())[9].substr(0, 3), "r.r");
    f.Load({"rb"});
    f.game.compitimerTimer();
    EXPECT_EQ(f.host.caption, "Nix gscheites gfunde");
}

TEST(ComputerMove, AResultForABoardThatChangedMeanwhileIsDropped)
{
    GameFixture f;
    f.Start();
    f.Load({"rr.bbb"});
    // The host now keeps the search's result in heldSearch until the test calls it, which leaves
    // time to change the board in between.
    f.host.holdSearch = true;
    f.game.compitimerTimer();
    f.game.compitimerTimer();  // a tick during the search starts no second one
    f.game.Click(1, 10, 10, 290);  // the player removes the reds meanwhile
    f.Clear();
    // The log was cleared just before, so a StartCompiTimer found below comes from turning this
    // result down.
    f.host.heldSearch();
    EXPECT_EQ(f.host.caption, "");
    EXPECT_EQ(RowsOf(f.game.board())[9].substr(0, 6), "...bbb") << "nothing played";
    EXPECT_TRUE(f.Called("StartCompiTimer")) << "the next tick searches again";
}

}  // namespace
