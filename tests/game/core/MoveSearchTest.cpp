#include <gtest/gtest.h>

#include <random>

#include "tests/game/core/LiteralMoveSearch.h"
#include "game/core/MoveSearch.h"
#include "tests/game/core/BoardFixture.h"

using namespace klunker;
using namespace klunker::test;

namespace {

bool operator==(const MoveChoice& a, const MoveChoice& b)
{
    return a.found == b.found && a.stonesLeft == b.stonesLeft && a.playable == b.playable && a.column == b.column &&
           a.row == b.row;
}

std::string Describe(const MoveChoice& c)
{
    return ComputerMoveCaption(c) + (c.playable ? " at " + std::to_string(c.column) + "," + std::to_string(c.row)
                                                : std::string(" (no move)"));
}

std::string Show(const BoardGrid& board)
{
    std::string text;
    for (int r = 1; r <= BoardRows; ++r) {
        for (int c = 1; c <= board.BoardColumns(); ++c) text += StoneChar(board.Stone(c, r));
        text += '\n';
    }
    return text;
}

// Boards of every kind the search meets: settled columns of random heights,
// empty columns between them (so the second phase runs), few colours (big
// groups and many equal results), now and then floating stones and odd codes
// as a field file may bring.
BoardGrid RandomBoard(const Edition& edition, std::mt19937& random)
{
    BoardGrid board(edition);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const int colours = pick(2, 4);
    const int filledColumns = pick(1, edition.BoardColumns == 16 ? 16 : 11);
    const int first = pick(1, edition.BoardColumns - filledColumns + 1);
    const bool floating = pick(0, 9) == 0, oddCodes = pick(0, 9) == 0, sparse = pick(0, 4) == 0;
    for (int c = first; c < first + filledColumns; ++c) {
        if (pick(0, sparse ? 1 : 5) == 0) continue;  // a gap
        const int height = pick(1, sparse ? 3 : 10);
        for (int r = BoardRows - height + 1; r <= BoardRows; ++r) {
            int code = pick(1, colours);
            if (oddCodes && pick(0, 3) == 0) code = pick(0, 1) ? -7 : 1000;
            board.SetStone(c, r, code);
        }
        if (floating) board.SetStone(c, pick(1, BoardRows), StoneEmpty);
    }
    return board;
}

TEST(MoveSearch, ChoosesExactlyWhatTheLiteralSearchChooses)
{
    std::mt19937 random(20261216);
    int withMove = 0, secondPhaseWins = 0, nothing = 0;
    for (const Edition* edition : {&StandardEdition, &PremiumEdition}) {
        for (int i = 0; i < 200; ++i) {
            const BoardGrid board = RandomBoard(*edition, random);
            const MoveChoice literal = LiteralComputerMove(board).choice;
            const MoveChoice game = SearchComputerMove(board).choice;
            ASSERT_TRUE(game == literal) << edition->ProgramName << " board " << i << ":\n"
                                         << Show(board) << "literal: " << Describe(literal)
                                         << "\ngame:    " << Describe(game);
            withMove += literal.playable;
            secondPhaseWins += literal.found && !literal.playable;
            nothing += !literal.found;
        }
    }
    // The boards reach every kind of outcome.
    EXPECT_GT(withMove, 100);
    EXPECT_GT(secondPhaseWins, 3);
    EXPECT_GT(nothing, 3);
}

TEST(MoveSearch, FullBoardsFromTheGamesOwnColumns)
{
    for (const std::uint64_t seed : {4u}) {
        BoardFixture f(PremiumEdition, seed);
        for (int c = 1; c <= 32; ++c) f.board.GenerateColumn(c);
        EXPECT_TRUE(SearchComputerMove(f.board.grid()).choice == LiteralComputerMove(f.board.grid()).choice)
            << "seed " << seed;
    }
}

struct SearchCase {
    const char* name;
    std::vector<std::string> rows;
    MoveChoice expected;
};

TEST(MoveSearch, CaptionsAndMovesOfSmallBoards)
{
    const std::vector<SearchCase> cases = {
        {"no group of two anywhere", {"rbrb", "brbr"}, {false, 0, false, 0, 0}},
        // Each pair leaves no follow-up: of two equal removals the first listed wins.
        {"no follow-up: the first of the largest", {"rr.bb"}, {true, 2, true, 1, 10}},
        {"no follow-up: the larger one", {"rr.bbb"}, {true, 2, true, 4, 10}},
        // Only closing the gap makes the two reds touch: shown, but not played.
        {"only after the gap is closed", {"r.r"}, {true, 0, false, 0, 0}},
        // Reds first, then the blues: two moves clear the column.
        {"a sequence clears the board", {"r", "r", "b", "b"}, {true, 0, true, 1, 7}},
        // The red falls onto a removed blue's place and stays marked there, so
        // the two reds never make a group: two stones stay.
        {"a fallen stone starts no group", {"r", "b", "br"}, {true, 2, true, 1, 9}},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        f.Load(c.rows);
        const MoveChoice choice = SearchComputerMove(f.board.grid()).choice;
        EXPECT_TRUE(choice == c.expected) << c.name << ": " << Describe(choice);
        EXPECT_TRUE(LiteralComputerMove(f.board.grid()).choice == c.expected) << c.name << " (literal)";
    }
}

TEST(MoveSearch, Captions)
{
    EXPECT_EQ(ComputerMoveCaption({}), "Nix gscheites gfunde");
    EXPECT_EQ(ComputerMoveCaption({true, 17, true, 3, 4}), "Es gibt Z\xC3\xBCge f\xC3\xBCr Minsteine 17");
}

}  // namespace
