#include "game/core/MoveSearch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace klunker {

namespace {

// Cells as one array, a column after the other, with a border of empty
// cells all round (rows 0 and 11, column 0 and every column right of the
// playable ones), so a fill needs no bounds checks.
constexpr int Stride = BoardRows + 2;
constexpr int CellCount = (MaxBoardColumns + 2) * Stride;
constexpr int MaxCells = MaxBoardColumns * BoardRows;
constexpr int FirstDepthLeft = 6;
constexpr int GapClosings = 10;
constexpr int Levels = FirstDepthLeft + 2;

constexpr int ColumnOf(int index) { return index / Stride; }

// Nodes with no gap yet are the same whether gaps are closed or not: they
// are explored once for both, and the two ways part at the first gap.
enum class Compaction { Shared, Off, On };

struct Group {
    int seed;
    int size;
    int minColumn;
    int maxColumn;
    bool blocked;    // stopped by a mark the last removal left: the removal may take more
    int cellsBegin;  // its cells in the level's cell list
};

struct SavedColumns {
    std::array<std::int32_t, CellCount> cells;
    std::array<int, MaxBoardColumns + 2> counts;
    std::uint32_t filled;
};

// The best that the sequences of one first move reach.
struct FirstMoveResult {
    bool found = false;
    int stones = 0;
    int depthLeft = -1;
};

// One searcher's board and scratch lists; each thread has its own.
class FastSearch {
public:
    explicit FastSearch(const BoardGrid& board) : real_(board), columns_(board.BoardColumns()) {}

    // Sets the board up for phase 1 (as it is) or phase 2 (its first gap
    // closed) and lists the first moves; false when phase 2 has no gap to close.
    bool Prepare(bool secondPhase);
    int FirstMoveCount() const { return int(groups_[0].size()); }
    std::pair<int, int> FirstMoveCell(int i) const;
    FirstMoveResult Explore(int i);
    int startStones() const { return startStones_; }
    std::size_t nodes() const { return nodes_; }

private:
    int Load();
    std::uint32_t NewStamps();
    void ListGroups(int level, int fromColumn, int toColumn, std::uint32_t removal);
    Group FillGroup(int seed, std::uint32_t removal, int level);
    int RemoveCells(const Group& group, const std::int16_t* cells, std::uint32_t stamp);
    int RemoveWithin(const Group& group, std::uint32_t stamp, bool erase);
    void Fall(int fromColumn, int toColumn);
    bool HasInnerGap() const;
    bool CloseFirstGap();
    void Move(int level, Compaction mode, int depthLeft, int stones, const Group& group);
    void Expand(int level, Compaction mode, int depthLeft, int stones, int fromColumn, int toColumn,
                std::uint32_t removal);
    void Record(int stones, int depthLeft);
    void Save(SavedColumns& to, int fromColumn, int toColumn) const;
    void Restore(const SavedColumns& from, int fromColumn, int toColumn);

    const BoardGrid& real_;
    int columns_;
    std::array<std::int32_t, CellCount> cell_{};
    std::array<std::uint32_t, CellCount> mark_{};
    std::array<int, MaxBoardColumns + 2> count_{};  // stones per column
    std::uint32_t filled_ = 0;                      // bit c - 1: column c holds a stone
    std::uint32_t stamp_ = 0;
    std::array<std::vector<Group>, Levels> groups_;
    // The cells of a level's groups, one after the other (groups never share a cell).
    std::array<std::array<std::int16_t, MaxCells>, Levels> cells_{};
    std::array<int, Levels> cellCount_{};
    std::vector<SavedColumns> saved_ = std::vector<SavedColumns>(Levels);
    std::vector<SavedColumns> savedAll_ = std::vector<SavedColumns>(Levels);
    std::array<int, MaxCells + 1> stack_{};

    int startStones_ = 0;
    FirstMoveResult best_;
    std::size_t nodes_ = 0;
};

int FastSearch::Load()
{
    cell_.fill(0);
    mark_.fill(0);
    count_.fill(0);
    filled_ = 0;
    stamp_ = 0;
    int stones = 0;
    for (int c = 1; c <= columns_; ++c)
        for (int r = 1; r <= BoardRows; ++r) {
            const int stone = real_.Stone(c, r);
            cell_[c * Stride + r] = stone;
            if (stone == 0) continue;
            ++count_[c];
            ++stones;
            filled_ |= 1u << (c - 1);
        }
    return stones;
}

// A node's removal marks its cells with the first stamp, the fills that
// find its children with the second. A cell counts as visited when its mark
// is at least the node's first stamp, so no marks ever need clearing.
std::uint32_t FastSearch::NewStamps()
{
    stamp_ += 2;
    return stamp_ - 1;
}

Group FastSearch::FillGroup(int seed, std::uint32_t removal, int level)
{
    const std::int32_t code = cell_[seed];
    const std::uint32_t visited = removal + 1;
    const int begin = cellCount_[level];
    std::int16_t* out = &cells_[level][begin];
    int found = 0, top = 0, minColumn = ColumnOf(seed), maxColumn = minColumn;
    bool blocked = false;
    const auto reach = [&](int next) {
        if (cell_[next] != code) return;
        if (mark_[next] < removal) {
            mark_[next] = visited;
            stack_[top++] = next;
        } else if (mark_[next] == removal) {
            blocked = true;
        }
    };
    stack_[top++] = seed;
    mark_[seed] = visited;
    while (top > 0) {
        const int index = stack_[--top];
        out[found++] = std::int16_t(index);
        const int column = ColumnOf(index);
        minColumn = std::min(minColumn, column);
        maxColumn = std::max(maxColumn, column);
        reach(index - Stride);
        reach(index + Stride);
        reach(index - 1);
        reach(index + 1);
    }
    cellCount_[level] += found;
    return Group{seed, found, minColumn, maxColumn, blocked, begin};
}

// The groups of two or more whose first cell (column by column, top to
// bottom) lies in the given columns, in that order.
void FastSearch::ListGroups(int level, int fromColumn, int toColumn, std::uint32_t removal)
{
    auto& groups = groups_[level];
    groups.clear();
    cellCount_[level] = 0;
    for (int c = fromColumn; c <= toColumn; ++c)
        for (int index = c * Stride + 1; index <= c * Stride + BoardRows; ++index) {
            const std::int32_t code = cell_[index];
            if (code == 0 || mark_[index] >= removal) continue;
            // Most stones have no partner: they need no fill.
            const auto partner = [&](int next) { return cell_[next] == code && mark_[next] < removal; };
            if (!partner(index - Stride) && !partner(index + Stride) && !partner(index - 1) && !partner(index + 1))
                continue;
            groups.push_back(FillGroup(index, removal, level));
        }
}

int FastSearch::RemoveCells(const Group& group, const std::int16_t* cells, std::uint32_t stamp)
{
    for (int i = 0; i < group.size; ++i) {
        const int index = cells[i];
        cell_[index] = 0;
        mark_[index] = stamp;
        --count_[ColumnOf(index)];
    }
    return group.size;
}

// The group as the removal finds it on a board without marks: connected
// cells of its code within its column range. Counts, and with `erase`
// removes them.
int FastSearch::RemoveWithin(const Group& group, std::uint32_t stamp, bool erase)
{
    const std::int32_t code = cell_[group.seed];
    int top = 0, reached = 0;
    stack_[top++] = group.seed;
    mark_[group.seed] = stamp;
    while (top > 0) {
        const int index = stack_[--top];
        ++reached;
        if (erase) {
            cell_[index] = 0;
            --count_[ColumnOf(index)];
        }
        for (const int next : {index - Stride, index + Stride, index - 1, index + 1}) {
            const int column = ColumnOf(next);
            if (cell_[next] != code || mark_[next] == stamp || column < group.minColumn || column > group.maxColumn)
                continue;
            mark_[next] = stamp;
            stack_[top++] = next;
        }
    }
    return reached;
}

void FastSearch::Fall(int fromColumn, int toColumn)
{
    for (int c = fromColumn; c <= toColumn; ++c) {
        std::int32_t* column = &cell_[c * Stride];
        int write = BoardRows;
        for (int r = BoardRows; r >= 1; --r)
            if (column[r] != 0) column[write--] = column[r];
        for (; write >= 1; --write) column[write] = 0;
        if (count_[c] == 0) filled_ &= ~(1u << (c - 1));
    }
}

bool FastSearch::HasInnerGap() const
{
    if (filled_ == 0) return false;
    const int lowest = std::countr_zero(filled_);
    const int highest = 31 - std::countl_zero(filled_);
    return std::popcount(filled_) != highest - lowest + 1;
}

// As the literal one: only the first of ten calls can act, and only while
// column 1 holds stones (see tests/game/core/LiteralMoveSearch.cpp).
bool FastSearch::CloseFirstGap()
{
    if (!HasInnerGap()) return false;
    const int f = std::countr_zero(~filled_) + 1;
    std::memmove(&cell_[2 * Stride], &cell_[1 * Stride], sizeof(std::int32_t) * Stride * (f - 1));
    std::memmove(&count_[2], &count_[1], sizeof(int) * (f - 1));
    std::memset(&cell_[1 * Stride], 0, sizeof(std::int32_t) * Stride);
    count_[1] = 0;
    const std::uint32_t below = (1u << (f - 1)) - 1;  // columns 1..f-1
    filled_ = (filled_ & ~below) | ((filled_ & below) << 1);
    return true;
}

void FastSearch::Save(SavedColumns& to, int fromColumn, int toColumn) const
{
    const int first = fromColumn * Stride, length = (toColumn - fromColumn + 1) * Stride;
    std::memcpy(&to.cells[first], &cell_[first], sizeof(std::int32_t) * length);
    std::memcpy(&to.counts[fromColumn], &count_[fromColumn], sizeof(int) * (toColumn - fromColumn + 1));
    to.filled = filled_;
}

void FastSearch::Restore(const SavedColumns& from, int fromColumn, int toColumn)
{
    const int first = fromColumn * Stride, length = (toColumn - fromColumn + 1) * Stride;
    std::memcpy(&cell_[first], &from.cells[first], sizeof(std::int32_t) * length);
    std::memcpy(&count_[fromColumn], &from.counts[fromColumn], sizeof(int) * (toColumn - fromColumn + 1));
    filled_ = from.filled;
}

// Fewest stones first, then the shorter sequence.
void FastSearch::Record(int stones, int depthLeft)
{
    ++nodes_;
    if (best_.found && (stones > best_.stones || (stones == best_.stones && depthLeft <= best_.depthLeft))) return;
    best_ = {true, stones, depthLeft};
}

// One removal: the node it makes, then its children. A last removal is only counted.
void FastSearch::Move(int level, Compaction mode, int depthLeft, int stones, const Group& group)
{
    const std::int16_t* cells = &cells_[level][group.cellsBegin];
    if (depthLeft == 0) {
        Record(stones - (group.blocked ? RemoveWithin(group, NewStamps(), false) : group.size), 0);
        return;
    }
    const int from = group.minColumn, to = group.maxColumn;
    Save(saved_[level], from, to);
    const std::uint32_t removal = NewStamps();
    const int removed = group.blocked ? RemoveWithin(group, removal, true) : RemoveCells(group, cells, removal);
    Fall(from, to);
    const int left = stones - removed;
    Record(left, depthLeft);
    if (mode != Compaction::Off && HasInnerGap()) {
        if (mode == Compaction::Shared) Expand(level + 1, Compaction::Off, depthLeft, left, from, to, removal);
        SavedColumns& all = savedAll_[level];
        Save(all, 1, columns_);
        for (int i = 0; i < GapClosings; ++i) CloseFirstGap();
        // Closing clears every mark; the children still scan the old column numbers.
        Expand(level + 1, Compaction::On, depthLeft, left, from, to, NewStamps());
        Restore(all, 1, columns_);
    } else {
        Expand(level + 1, mode, depthLeft, left, from, to, removal);
    }
    Restore(saved_[level], from, to);
}

void FastSearch::Expand(int level, Compaction mode, int depthLeft, int stones, int fromColumn, int toColumn,
                        std::uint32_t removal)
{
    ListGroups(level, fromColumn, toColumn, removal);
    for (const Group& group : groups_[level]) Move(level, mode, depthLeft - 1, stones, group);
}

bool FastSearch::Prepare(bool secondPhase)
{
    for (auto& groups : groups_) groups.reserve(MaxCells / 2);
    startStones_ = Load();
    groups_[0].clear();
    if (secondPhase && !CloseFirstGap()) return false;
    ListGroups(0, 1, columns_, NewStamps());
    return true;
}

std::pair<int, int> FastSearch::FirstMoveCell(int i) const
{
    const int seed = groups_[0][i].seed;
    return {ColumnOf(seed), seed % Stride};
}

FirstMoveResult FastSearch::Explore(int i)
{
    best_ = {};
    Move(0, Compaction::Shared, FirstDepthLeft, startStones_, groups_[0][i]);
    return best_;
}

// A full board has about a hundred first moves, each a subtree of its own:
// searchers take them in turn from a shared counter, and the results are
// put back into their order afterwards.
class Phase {
public:
    Phase(const BoardGrid& board, bool second) : second_(second)
    {
        FastSearch probe(board);
        if (probe.Prepare(second)) {
            results_.resize(probe.FirstMoveCount());
            for (int i = 0; i < probe.FirstMoveCount(); ++i) cells_.push_back(probe.FirstMoveCell(i));
        }
    }
    int size() const { return int(results_.size()); }

    std::size_t Work(const BoardGrid& board)
    {
        if (results_.empty()) return 0;
        FastSearch search(board);
        search.Prepare(second_);
        for (int i = next_++; i < size(); i = next_++) results_[i] = search.Explore(i);
        return search.nodes();
    }

    // Earlier first moves win ties: only a strictly better result replaces.
    void Merge(MoveChoice& choice, int& depthLeft) const
    {
        for (int i = 0; i < size(); ++i) {
            const FirstMoveResult& r = results_[i];
            if (!r.found) continue;
            if (choice.found && (r.stones > choice.stonesLeft || (r.stones == choice.stonesLeft && r.depthLeft <= depthLeft)))
                continue;
            choice = MoveChoice{true, r.stones, !second_, second_ ? 0 : cells_[i].first, second_ ? 0 : cells_[i].second};
            depthLeft = r.depthLeft;
        }
    }

private:
    bool second_;
    std::vector<FirstMoveResult> results_;
    std::vector<std::pair<int, int>> cells_;
    std::atomic<int> next_{0};
};

constexpr int FirstMovesPerThread = 8;

int ThreadCount(int firstMoves)
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(std::min(cores, firstMoves / FirstMovesPerThread), 1, 4);
}

}  // namespace

MoveSearchResult SearchComputerMove(const BoardGrid& board)
{
    // Sequences after the first gap is closed count for the caption, but
    // their first move cannot be played on the board as it is.
    Phase first(board, false), second(board, true);
    std::atomic<std::size_t> nodes{0};
    const auto work = [&] { nodes += first.Work(board) + second.Work(board); };
    std::vector<std::thread> helpers;
    for (int t = 1; t < ThreadCount(first.size() + second.size()); ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    MoveSearchResult result;
    int depthLeft = -1;
    first.Merge(result.choice, depthLeft);
    second.Merge(result.choice, depthLeft);
    result.nodes = nodes;
    return result;
}

}  // namespace klunker
