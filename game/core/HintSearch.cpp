#include "game/core/HintSearch.h"

#include <vector>

#include "game/core/Scoring.h"

namespace klunker {

namespace {

constexpr int SmallestHintCandidate = 2;
constexpr int PlainGroupCost = 1;

struct HintCandidate {
    int column, row, stone, size;
};

// Every group a click can take, once each, with its size.
std::vector<HintCandidate> HintCandidates(BoardGrid& board)
{
    std::vector<HintCandidate> groups;
    board.ClearVisited();
    for (int c = 1; c <= board.BoardColumns(); ++c)
        for (int r = 1; r <= BoardRows; ++r) {
            const int stone = board.Stone(c, r);
            if (stone < StoneGold || stone > StoneGrey || board.Visited(c, r) || !board.IsPlayable(c, r)) continue;
            const int size = board.FillUnvisited(c, r, stone, [](Cell&, int, int) {});
            if (size >= SmallestHintCandidate) groups.push_back({c, r, stone, size});
        }
    return groups;
}

int Points(const HintCandidate& g) { return g.stone == StoneGold ? GroupScore(g.size) : -PlainGroupCost; }

BoardGrid After(const BoardGrid& board, const HintCandidate& g)
{
    BoardGrid next = board;
    next.EraseGroup(g.column, g.row, g.stone);
    next.SettleStones();
    return next;
}

int LargestGold(BoardGrid board)
{
    int largest = 0;
    for (const HintCandidate& g : HintCandidates(board))
        if (g.stone == StoneGold && g.size > largest) largest = g.size;
    return largest;
}

// The most a line of at most `depth` moves gains from here, counting the gold
// left standing at its end as taken.
int Value(const BoardGrid& board, int depth)
{
    BoardGrid scan = board;
    const std::vector<HintCandidate> groups = HintCandidates(scan);
    int best = 0;
    for (const HintCandidate& g : groups)
        if (g.stone == StoneGold) best += GroupScore(g.size);
    if (depth == 0) return best;
    for (const HintCandidate& g : groups) {
        // Taking gold now or later is worth the same unless the fall of the stones joins gold:
        // beyond the first move only plain groups are worth looking at.
        if (g.stone == StoneGold) continue;
        const int value = Points(g) + Value(After(board, g), depth - 1);
        if (value > best) best = value;
    }
    return best;
}

}  // namespace

int GoldGrownBy(const BoardGrid& board, int column, int row)
{
    const int stone = board.Stone(column, row);
    if (stone < StoneGold || stone > StoneGrey) return 0;
    return LargestGold(After(board, HintCandidate{column, row, stone, 0}));
}

int GoldWorth(const BoardGrid& board)
{
    BoardGrid scan = board;
    int worth = 0;
    for (const HintCandidate& g : HintCandidates(scan))
        if (g.stone == StoneGold) worth += GroupScore(g.size);
    return worth;
}

HintChoice SearchHint(const BoardGrid& board, int depth)
{
    BoardGrid scan = board;
    const std::vector<HintCandidate> groups = HintCandidates(scan);
    HintChoice choice;
    const HintCandidate* best = nullptr;
    int bestValue = 0;
    for (const HintCandidate& g : groups) {
        const int value = Points(g) + Value(After(board, g), depth - 1);
        // On a tie gold comes first, the larger first: taken now, it is safe from the next push.
        const bool better = !best || value > bestValue ||
                            (value == bestValue && (g.stone == StoneGold) > (best->stone == StoneGold)) ||
                            (value == bestValue && g.stone == best->stone && g.stone == StoneGold && g.size > best->size);
        if (better) {
            best = &g;
            bestValue = value;
        }
    }
    if (!best) return choice;
    choice.found = true;
    choice.column = best->column;
    choice.row = best->row;
    choice.stone = best->stone;
    choice.size = best->size;
    if (best->stone != StoneGold) choice.grownGold = LargestGold(After(board, *best));
    return choice;
}

}  // namespace klunker
