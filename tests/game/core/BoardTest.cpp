/*
 * Checks the board's rules on small boards drawn as text: which stones form a group, how a group
 * is removed, how stones fall, how a new column pushes the others and where a single stone lands.
 * Each case loads a board, runs one operation and compares the rows, the logged steps or both.
 * Calls made on the board itself log nothing; those made through the fixture also play their steps
 * to the fake host. On the standard board columns 1 to 16 are playable and column 17 takes the
 * overflow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/core/BoardFixture.h"

using namespace klunker;
using namespace klunker::test;
using ::testing::ElementsAre;

namespace {

// Widens a short drawing to the full board, with empty rows above and empty columns at the right,
// to match what Rows gives. It takes at most ten rows: the subtraction is unsigned and would wrap
// to a huge count.
std::vector<std::string> Pad(const std::vector<std::string>& rows, size_t width)
{
    std::vector<std::string> out(BoardRows - rows.size(), std::string(width, '.'));
    for (auto row : rows) {
        row.resize(width, '.');
        out.push_back(row);
    }
    return out;
}

struct GroupCase {
    const char* name;
    std::vector<std::string> rows;
    int column, row;
    int expected;
};

TEST(BoardGroups, CountGroupFollowsOnlyEdgeNeighboursOfTheSameCode)
{
    // Short drawings sit at the bottom, so three rows are rows 8 to 10 and the middle of the ring
    // is column 2, row 9.
    const std::vector<GroupCase> cases = {
        {"single stone", {"grb"}, 1, 10, 1},
        {"diagonal gold touches only at corners", {"g.", ".g"}, 1, 9, 1},
        {"diagonal gold, the other stone", {"g.", ".g"}, 2, 10, 1},
        {"horizontal pair", {"rrb"}, 2, 10, 2},
        {"L shape with a branch", {"b..", "bb.", "rbb"}, 1, 8, 5},
        {"ring around another colour", {"xxx", "xrx", "xxx"}, 2, 8, 8},
        {"other colour inside the ring", {"xxx", "xrx", "xxx"}, 2, 9, 1},
        {"whole column", {"g", "g", "g", "g", "g", "g", "g", "g", "g", "g"}, 1, 1, 10},
        // Column 17 is the overflow column of the standard edition: never part of a group.
        {"group at the last column stops before the overflow", {"...............bb"}, 16, 10, 1},
        {"group along the last column", {"...............bb", "...............bb"}, 16, 10, 2},
        {"overflow cell itself", {"................gg", "................g"}, 17, 10, 0},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.Load(c.rows);
        EXPECT_EQ(f.board.CountGroup(c.column, c.row), c.expected) << c.name;
    }
}

TEST(BoardGroups, FillsClearVisitedFirstAndMarkAndEraseReachTheSameCells)
{
    BoardFixture f;
    f.Load({"gg.g", "rg.g"});
    // The group is the two gold stones of row 9 and the one below at column 2; the gold in column
    // 4 touches none of them.
    EXPECT_EQ(f.board.CountGroup(1, 9), 3);
    EXPECT_EQ(f.board.CountGroup(1, 9), 3) << "a second count must not be blocked by old marks";
    f.board.MarkGroup(2, 10, StoneGold);
    EXPECT_EQ(f.Rows()[8].substr(0, 4), "55.g");
    EXPECT_EQ(f.Rows()[9].substr(0, 4), "r5.g");
    // Marking changed the stones from 1 to 5, so the group must now be looked for under code 5;
    // gold would no longer match.
    f.board.EraseGroup(2, 10, 5);
    EXPECT_EQ(f.Rows()[8].substr(0, 4), "...g");
    EXPECT_EQ(f.Rows()[9].substr(0, 4), "r..g");
}

TEST(BoardRemoval, RemoveGroupShowsTwoHighlightStagesThenErasesAndSettles)
{
    BoardFixture f;
    f.Load({"b..", "rr.", "gr.", "rrb"});
    // Takes the five joined red stones in columns 1 and 2, starting from row 8.
    f.RemoveGroup(1, 8);

    ASSERT_EQ(f.host.shownBoards.size(), 3u);
    // Entry 7 is row 8. Red is 2, and each highlight stage adds 4: first 6, then 10, which is
    // written 'A'.
    EXPECT_EQ(f.host.shownBoards[0][7].substr(0, 3), "66.");
    EXPECT_EQ(f.host.shownBoards[0][9].substr(0, 3), "66b");
    EXPECT_EQ(f.host.shownBoards[1][7].substr(0, 3), "AA.");
    EXPECT_EQ(f.host.shownBoards[1][8].substr(0, 3), "gA.");
    // The third stage shows the gap before anything falls: the gold of row 9 is not yet in row 10,
    // where the final board has it.
    EXPECT_EQ(f.host.shownBoards[2][9].substr(0, 3), "..b");
    EXPECT_THAT(f.host.waits, ElementsAre(70, 70, 70));
    EXPECT_EQ(f.host.calls.back(), "BoardSettled");
    EXPECT_EQ(f.Rows(), Pad({"b..", "g.b"}, 17));
}

TEST(BoardRemoval, EmptiedColumnStaysEmptyAndNothingClosesUp)
{
    BoardFixture f;
    f.Load({"rgb", "rgb"});
    f.RemoveGroup(2, 10);
    EXPECT_TRUE(f.board.IsColumnEmpty(2));
    EXPECT_EQ(f.Rows(), Pad({"r.b", "r.b"}, 17));
}

TEST(BoardRemoval, RemoveGroupOnAnEmptyOrOffBoardCellChangesNothing)
{
    BoardFixture f;
    f.Load({"rr"});
    const auto before = f.Rows();
    // In turn an empty cell, a column left of the board and the overflow column; none of them may
    // log a step.
    f.RemoveGroup(3, 10);
    f.RemoveGroup(0, 10);
    f.RemoveGroup(17, 10);
    EXPECT_EQ(f.Rows(), before);
    EXPECT_TRUE(f.host.calls.empty());
}

// Stones sink to the bottom and keep their order. In the first case r, b and g stand in rows 6 to
// 8 and move two rows down, to 8 to 10. The last case has two columns, which settle independently.
TEST(BoardGravity, SettleStonesKeepsTheOrderOfEveryColumn)
{
    struct Case {
        std::vector<std::string> before, after;
    };
    const std::vector<Case> cases = {
        {{"r", "b", "g", ".", "."}, {"r", "b", "g"}},
        {{"r", ".", "b", ".", "g", "."}, {"r", "b", "g"}},
        {{"x", ".", ".", ".", ".", ".", ".", ".", ".", "."}, {"x"}},
        {{"r", "b", "g"}, {"r", "b", "g"}},
        {{"g.", ".r", "b.", ".."}, {"g.", "br"}},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.Load(c.before);
        f.board.SettleStones();
        EXPECT_EQ(f.Rows(), Pad(c.after, 17));
    }
}

TEST(BoardGravity, SettleStonesLeavesTheOverflowColumnAlone)
{
    BoardFixture f;
    // The grey stone hangs in row 9 over an empty cell and must stay there.
    f.Load({"................x", "................."});
    f.board.SettleStones();
    EXPECT_EQ(f.board.Stone(17, 9), StoneGrey);
}

struct PushCase {
    const char* name;
    std::vector<std::string> before;
    int firstEmpty;
    std::string bottomAfter;  // row 10 after the push; '?' is the new column
};

// Only columns before the first empty one move, each one to the right. With column 5 empty,
// columns 1 to 4 become 2 to 5, while 6 to 8 keep their place.
TEST(BoardPush, PushColumnMovesTheColumnsLeftOfTheFirstEmptyOne)
{
    const std::vector<PushCase> cases = {
        {"column 1 empty", {".rbgx"}, 1, "?rbgx"},
        {"column 5 empty", {"rbgx.rbg"}, 5, "?rbgxrbg"},
        {"no empty playable column", {"rbgxrbgxrbgxrbgb"}, 17, "?rbgxrbgxrbgxrbgb"},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.Load(c.before);
        EXPECT_EQ(f.board.FirstEmptyColumn(), c.firstEmpty) << c.name;
        f.PushColumn();
        const std::string bottom = f.Rows()[9];
        // Starts at column 2, since the new stones of column 1 are random; below they are only
        // checked for being there.
        for (size_t i = 1; i < c.bottomAfter.size(); ++i)
            EXPECT_EQ(bottom[i], c.bottomAfter[i]) << c.name << " column " << i + 1;
        EXPECT_NE(bottom[0], '.') << c.name;
        for (int r = 1; r <= BoardRows; ++r) EXPECT_NE(f.board.Stone(1, r), StoneEmpty) << "a new column is full";
        EXPECT_THAT(f.host.calls, ElementsAre("PushSlide " + std::to_string(c.firstEmpty), "PushDropIn")) << c.name;
        ASSERT_EQ(f.recording.events().size(), 1u) << "the new column is recorded";
        // Entry 9 of the recorded column is its bottom stone, row 10.
        EXPECT_EQ(f.recording.events()[0].payload[9], f.board.Stone(1, 10));
    }
}

TEST(BoardPush, FullBoardPushEndsInTheOverflowColumn)
{
    BoardFixture f;
    f.Load({"rbgxrbgxrbgxrbgb"});
    EXPECT_TRUE(f.board.IsColumnEmpty(f.board.OverflowColumn()));
    f.PushColumn();
    EXPECT_FALSE(f.board.IsColumnEmpty(17));
    // The blue stone was the last one in column 16 before the push.
    EXPECT_EQ(f.board.Stone(17, 10), StoneBlue);
}

TEST(BoardPush, ReplayModeLeavesColumnOneEmptyForTheCaller)
{
    BoardFixture f;
    f.Load({"rb"});
    // A replay still shifts the columns but leaves column 1 for the caller to fill, and it records
    // nothing.
    f.board.ReplayMode = true;
    f.PushColumn();
    EXPECT_TRUE(f.board.IsColumnEmpty(1));
    EXPECT_EQ(f.Rows()[9].substr(0, 3), ".rb");
    EXPECT_TRUE(f.recording.events().empty());
}

TEST(BoardColumns, FreeColumnCountIgnoresTheOverflowColumn)
{
    BoardFixture f;
    f.Load({"r.b.............x"});
    // Two of the 16 playable columns hold stones, which leaves 14; the grey stone in column 17
    // does not count.
    EXPECT_EQ(f.board.FreeColumnCount(), 14);
    EXPECT_FALSE(f.board.IsColumnEmpty(17));
    EXPECT_TRUE(f.board.IsColumnEmpty(2));
    f.Load({});
    EXPECT_EQ(f.board.FreeColumnCount(), 16);
    EXPECT_EQ(f.board.FirstEmptyColumn(), 1);
}

TEST(BoardDrop, DropStoneLandsInTheLowestEmptyCellWithItsAnimations)
{
    BoardFixture f;
    f.Load({"r", "b"});
    // Two stones fill rows 9 and 10, so the next one rests in row 8.
    EXPECT_EQ(f.DropStone(1, StoneGrey), std::make_pair(1, 8)) << "where it landed";
    EXPECT_EQ(f.board.Stone(1, 8), StoneGrey);
    EXPECT_THAT(f.host.calls, ElementsAre("Fall 1,8 colour 4", "Bounce 1,8"));

    f.Load({});
    // The log still holds the first drop, and front() would read its line.
    f.host.calls.clear();
    f.DropStone(3, StoneGold);
    EXPECT_EQ(f.board.Stone(3, 10), StoneGold);
    EXPECT_EQ(f.host.calls.front(), "Fall 3,10 colour 1") << "an empty column: it falls through all ten rows";
}

TEST(BoardDrop, DropIntoAFullColumnChangesNothing)
{
    BoardFixture f;
    f.Load({"r", "r", "r", "r", "r", "r", "r", "r", "r", "r"});
    // An empty result is how a caller learns that the column was full.
    EXPECT_FALSE(f.DropStone(1, StoneGold));
    EXPECT_EQ(f.board.Stone(1, 1), StoneRed);
    EXPECT_TRUE(f.host.calls.empty());
}

}  // namespace
