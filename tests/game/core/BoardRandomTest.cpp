/*
 * Checks that the board's random choices follow a fixed order of draws, so that a seed always
 * gives the same game. A second generator with the same seed makes the expected draws beside the
 * board, and the test then compares stones, columns and colours. Adding, dropping or reordering a
 * draw in the board breaks these tests even if the odds stay the same. Other tests run many draws
 * and check the share of gold and the columns reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/game/core/BoardFixture.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// The draws of GenerateColumn, replayed on a twin generator.
std::array<int, BoardRows> PredictColumn(GameRandom& twin)
{
    std::array<int, BoardRows> column{};
    // One draw settles the kind of the whole column, before its first stone.
    const bool goldRich = twin.R(3) == 0;
    for (int& stone : column) {
        // In a plain column the && skips the second draw, so each stone costs one draw. In a rich
        // one a stone is gold with chance 1/3 + 2/3 * 1/4 = 1/2 and costs one or two draws.
        if (goldRich && twin.R(3) == 0)
            stone = StoneGold;
        else
            stone = twin.R(4) + 1;
    }
    return column;
}

TEST(GameRandom, SameSeedSameSequenceAndValuesInRange)
{
    GameRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // Ranges run from 1 to 37; a range of 1 can only give 0.
        const int n = 1 + i % 37;
        const int x = a.R(n);
        EXPECT_EQ(x, b.R(n));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, n);
        differs |= x != c.R(n);
    }
    EXPECT_TRUE(differs);
    // A range of zero or less gives 0 instead of dividing by it or failing.
    EXPECT_EQ(a.R(0), 0);
    EXPECT_EQ(a.R(-5), 0);
}

TEST(GenerateColumn, DrawsInTheGivenOrderAndFillsAllTenRows)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        BoardFixture f(StandardEdition, seed);
        GameRandom twin(seed);
        f.board.GenerateColumn(4);
        const auto expected = PredictColumn(twin);
        for (int r = 1; r <= BoardRows; ++r) ASSERT_EQ(f.board.Stone(4, r), expected[r - 1]) << "seed " << seed;
        // Both generators must now stand at the same place. One draw too many or too few would
        // show here, since two unrelated values below a million hardly ever agree.
        EXPECT_EQ(f.random.R(1000000), twin.R(1000000)) << "no extra draws, seed " << seed;
    }
}

TEST(GenerateColumn, GoldRichColumnsAreAboutHalfGold)
{
    // 2/3 of columns have 1/4 gold, 1/3 have 1/2 gold: 1/3 overall.
    BoardFixture f(PremiumEdition, 99);
    int gold = 0, cells = 0;
    for (int i = 0; i < 3000; ++i) {
        f.board.GenerateColumn(1);
        for (int r = 1; r <= BoardRows; ++r, ++cells) gold += f.board.Stone(1, r) == StoneGold;
    }
    // 3000 columns make 30000 cells. The seed is fixed, so the result does not vary from run to
    // run.
    EXPECT_NEAR(static_cast<double>(gold) / cells, 1.0 / 3.0, 0.01);
}

// Candidates are the columns a drop may choose, in rising order; the test indexes this list with a
// draw, so the order matters.
struct DropCase {
    const char* name;
    const Edition& edition;
    std::vector<std::string> rows;
    std::vector<int> candidates;
};

TEST(RandomDrop, DropsOnlyIntoCandidateColumnsInTheGivenDrawOrder)
{
    const std::vector<DropCase> cases = {
        {"standard, empty board", StandardEdition, {}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"premium, empty board", PremiumEdition, {}, {}},
        {"standard, only 1, 15, 16 have room", StandardEdition,
         std::vector<std::string>(10, ".xxxxxxxxxxxxx.."), {}},
        {"standard, room in 3 and 9", StandardEdition,
         {"xx.xxxxx.xxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx",
          "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx"},
         {3, 9}},
    };
    std::vector<DropCase> all = cases;
    all[1].candidates.clear();
    // The wider premium board allows columns 2 to 30, written by a loop instead of a long list.
    for (int c = 2; c <= 30; ++c) all[1].candidates.push_back(c);

    for (const auto& c : all) {
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            BoardFixture f(c.edition, seed);
            f.Load(c.rows);
            // Starts at the bare seed, so building the fixture and loading the rows must not draw
            // anything.
            GameRandom twin(seed);
            const auto before = f.Rows();
            f.RandomDrop();
            // The first draw is made whatever the board holds, and one value in three lets a stone
            // fall.
            const bool drops = twin.R(3) == 0;
            if (!drops) {
                EXPECT_TRUE(f.host.calls.empty()) << c.name << ": no redraw when the first draw says no";
                continue;
            }
            ASSERT_EQ(f.host.calls.back(), "RebuildBoardImage") << c.name;
            if (c.candidates.empty()) {
                EXPECT_EQ(f.Rows(), before) << c.name;
                EXPECT_EQ(f.host.calls.size(), 1u) << c.name << ": no sound without a candidate";
                continue;
            }
            EXPECT_EQ(f.host.calls.front(), "Sound 4");
            // With room in columns 3 and 9 the draw is R(2): 0 picks column 3, 1 picks column 9.
            // The colour is drawn after the column.
            const int column = c.candidates[twin.R(static_cast<int>(c.candidates.size()))];
            const int colour = twin.R(4) + 1;
            const auto after = f.Rows();
            int changed = 0;
            for (int r = 0; r < BoardRows; ++r)
                for (size_t col = 0; col < after[r].size(); ++col) changed += after[r][col] != before[r][col];
            EXPECT_EQ(changed, 1) << c.name << ": exactly one stone more";
            int landed = 0;
            // Searches the old board from the bottom up; the first empty cell is where the stone
            // must have landed.
            for (int r = BoardRows; r >= 1; --r)
                if (before[r - 1][column - 1] == '.') {
                    landed = r;
                    break;
                }
            EXPECT_EQ(f.board.Stone(column, landed), colour) << c.name << " seed " << seed;
        }
    }
}

TEST(RandomDrop, NeverTouchesColumnOneOrTheLastTwoColumns)
{
    std::set<int> used;
    // About a third of the seeds drop a stone, some 660 over 13 columns, enough to reach each of
    // them.
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        BoardFixture f(StandardEdition, seed);
        f.RandomDrop();
        for (int c = 1; c <= f.board.OverflowColumn(); ++c)
            if (!f.board.IsColumnEmpty(c)) used.insert(c);
    }
    EXPECT_EQ(used, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

}  // namespace
