// The hint against a player who always takes the largest gold group: 1,000
// seeded boards of each edition, every column filled as at the start screen,
// played to the end without pushes. Prints each player's total score, the
// ratio, and the hint's median and slowest time; the result line last.
//   build/bench/hint_bench [BOARDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/Board.h"
#include "game/core/Edition.h"
#include "game/core/HintSearch.h"
#include "game/core/Scoring.h"

using namespace klunker;

namespace {

constexpr int MoveLimit = 500;  // a board of 10 x 20 stones has far fewer moves

struct Largest {
    int column = 0, row = 0, size = 0;
};

Largest LargestGoldGroup(BoardGrid board)
{
    Largest best;
    board.ClearVisited();
    for (int c = 1; c <= board.BoardColumns(); ++c)
        for (int r = 1; r <= BoardRows; ++r) {
            if (board.Stone(c, r) != StoneGold || board.Visited(c, r) || !board.IsPlayable(c, r)) continue;
            const int size = board.FillUnvisited(c, r, StoneGold, [](Cell&, int, int) {});
            if (size >= 2 && size > best.size) best = {c, r, size};
        }
    return best;
}

void Take(BoardGrid& board, int column, int row)
{
    board.EraseGroup(column, row, board.Stone(column, row));
    board.SettleStones();
}

long long PlayLargestGold(BoardGrid board)
{
    long long score = 0;
    for (int move = 0; move < MoveLimit; ++move) {
        const Largest g = LargestGoldGroup(board);
        if (g.size == 0) break;
        score += GroupScore(g.size);
        Take(board, g.column, g.row);
    }
    return score;
}

long long PlayHints(BoardGrid board, std::vector<double>& times)
{
    long long score = 0;
    for (int move = 0; move < MoveLimit; ++move) {
        const auto start = std::chrono::steady_clock::now();
        const HintChoice hint = SearchHint(board);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The player follows the hint while it gains; a plain group that lets no gold grow ends the game here.
        if (!hint.found || (hint.stone != StoneGold && hint.grownGold == 0)) break;
        score += hint.stone == StoneGold ? GroupScore(hint.size) : -1;
        Take(board, hint.column, hint.row);
    }
    return score;
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int boards = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::string line = "hint:";
    double worstMedian = 0;
    for (const Edition* edition : {&StandardEdition, &PremiumEdition}) {
        long long largest = 0, hinted = 0;
        std::vector<double> times;
        for (int seed = 1; seed <= boards; ++seed) {
            GameRandom random(static_cast<std::uint64_t>(seed));
            Board board(*edition, random);
            board.ClearBoard();
            for (int c = 1; c <= board.BoardColumns(); ++c) board.GenerateColumn(c);
            largest += PlayLargestGold(board.grid());
            hinted += PlayHints(board.grid(), times);
        }
        const double ratio = largest > 0 ? static_cast<double>(hinted) / static_cast<double>(largest) : 0;
        const double median = Median(times);
        worstMedian = std::max(worstMedian, median);
        std::printf("%-9s %d boards: largest gold %lld, hint %lld points (%.2fx); hint median %.2f ms, slowest %.1f ms over %zu hints\n",
                    edition->ProgramName, boards, largest, hinted, ratio, median,
                    times.empty() ? 0.0 : *std::max_element(times.begin(), times.end()), times.size());
        line += std::string(" ") + edition->ProgramName + " " + std::to_string(ratio).substr(0, 4) + "x";
    }
    std::printf("%s the largest-gold player's score; median %.2f ms a hint\n", line.c_str(), worstMedian);
    return 0;
}
