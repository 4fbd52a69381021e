/*
 * Tries sequences of up to seven group removals on copies of a board and picks one that leaves the
 * fewest stones. Run() lists the groups as first moves and explores each depth first, once without
 * and once with closing gaps, recording a node per removal; it then repeats this for the board
 * with its first gap closed. Choose() reads the records afterwards and follows parent ids to tell
 * whether the first move can be played on the real board. The working boards, their visited marks
 * and the last fill's column range are shared, so the order of steps matters.
 */
#include "tests/game/core/LiteralMoveSearch.h"

#include <array>
#include <cstdint>
#include <vector>

#include "tests/game/core/KoList.h"

namespace klunker {

namespace {

// SearchMoves() starts at d = 1 with 6 levels left and goes one board deeper per level, so its
// deepest call has d = 7 and writes board 8. A larger FirstDepthLeft has to keep d + 1 within this
// count.
constexpr int SearchBoardCount = 20;
constexpr int FirstDepthLeft = 6;
constexpr int GapClosings = 10;
// A node with 0 levels left has six ancestors, so this many rounds reach its first move; it has to
// grow with FirstDepthLeft.
constexpr int ParentRounds = 6;

struct SearchCell {
    std::int32_t stone = 0;
    bool visited = false;
};
using SearchBoard = std::array<std::array<SearchCell, BoardRows + 1>, MaxBoardColumns + 2>;

#pragma pack(push, 1)
struct FirstMove {
    std::uint8_t column;
    std::uint8_t row;
    std::uint16_t size;
    std::int32_t minColumn;
    std::int32_t maxColumn;
};
// Packed, a node takes 19 bytes instead of the 24 that usual alignment would give, and the list
// holds one for each explored removal.
struct SearchNode {
    std::uint8_t firstColumn;
    std::uint8_t firstRow;
    std::int32_t depthLeft;
    std::int32_t stonesLeft;
    std::uint8_t compactedBefore;
    std::int32_t id;
    std::int32_t parentId;
};
#pragma pack(pop)

class LiteralSearch {
public:
    LiteralSearch(const BoardGrid& board) : real_(board), columns_(board.BoardColumns()) {}

    LiteralSearchResult Run();

private:
    // Stones in the overflow column take no part in the search: fills, falls, gaps and counts stay
    // within 1..columns_.
    int Overflow() const { return columns_ + 1; }
    void CopyReal(SearchBoard& to) const;
    static void ClearVisited(SearchBoard& board);
    int Fill(SearchBoard& board, int column, int row, int code, int fromColumn, int toColumn);
    void Fall(SearchBoard& board, int fromColumn, int toColumn) const;
    int CountStones(const SearchBoard& board) const;
    bool IsEmptyColumn(const SearchBoard& board, int column) const;
    bool HasInnerGap(const SearchBoard& board) const;
    bool CloseFirstGap(SearchBoard& board) const;
    void ListFirstMoves(tKoList& moves);
    void SearchMoves(int d, int column, int row, int depthLeft, int size, int firstColumn, int firstRow,
                     int minColumn, int maxColumn, std::uint8_t compactedBefore, int parentId, bool compaction);
    void SearchAll(tKoList& moves, std::uint8_t compactedBefore);
    MoveChoice Choose();

    const BoardGrid& real_;
    int columns_;
    std::vector<SearchBoard> boards_ = std::vector<SearchBoard>(SearchBoardCount + 1);  // 1..20
    tKoList results_;
    int nextId_ = 0;
    int fillMin_ = 0;
    int fillMax_ = 0;
    int startStones_ = 0;
};

void LiteralSearch::CopyReal(SearchBoard& to) const
{
    for (int c = 1; c <= Overflow(); ++c)
        for (int r = 1; r <= BoardRows; ++r) to[c][r] = SearchCell{real_.Stone(c, r), false};
}

void LiteralSearch::ClearVisited(SearchBoard& board)
{
    for (auto& column : board)
        for (auto& cell : column) cell.visited = false;
}

// Counts the unvisited cells of `code` connected to the start within
// columns fromColumn..toColumn, marking them and noting the column range.
int LiteralSearch::Fill(SearchBoard& board, int column, int row, int code, int fromColumn, int toColumn)
{
    // The range starts inverted and means something only if the returned count is above 0. The
    // next Fill() overwrites it.
    fillMin_ = Overflow();
    fillMax_ = -1;
    std::vector<std::pair<int, int>> pending{{column, row}};
    int count = 0;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        if (c < fromColumn || c > toColumn || c < 1 || c > columns_ || r < 1 || r > BoardRows) continue;
        SearchCell& cell = board[c][r];
        if (cell.visited || cell.stone != code) continue;
        cell.visited = true;
        ++count;
        if (c < fillMin_) fillMin_ = c;
        if (c > fillMax_) fillMax_ = c;
        pending.push_back({c, r + 1});
        pending.push_back({c, r - 1});
        pending.push_back({c + 1, r});
        pending.push_back({c - 1, r});
    }
    return count;
}

// Gravity over the given columns; only the stones move, the visited marks stay.
void LiteralSearch::Fall(SearchBoard& board, int fromColumn, int toColumn) const
{
    for (int c = fromColumn; c <= toColumn; ++c) {
        if (c < 1 || c > columns_) continue;
        // A stone that drops is followed down until it lands. With rows 9 and 10 empty, a stone in
        // row 8 moves to 9, r goes up to 9, the stone moves to 10, and the scan turns upward
        // again.
        int r = BoardRows - 1;
        while (r >= 1) {
            if (board[c][r].stone != 0 && board[c][r + 1].stone == 0) {
                board[c][r + 1].stone = board[c][r].stone;
                board[c][r].stone = 0;
                if (r + 1 < BoardRows) {
                    ++r;
                    continue;
                }
            }
            --r;
        }
    }
}

int LiteralSearch::CountStones(const SearchBoard& board) const
{
    int count = 0;
    for (int c = 1; c <= columns_; ++c)
        for (int r = 1; r <= BoardRows; ++r)
            if (board[c][r].stone != 0) ++count;
    return count;
}

bool LiteralSearch::IsEmptyColumn(const SearchBoard& board, int column) const
{
    for (int r = 1; r <= BoardRows; ++r)
        if (board[column][r].stone != 0) return false;
    return true;
}

bool LiteralSearch::HasInnerGap(const SearchBoard& board) const
{
    int leftmost = 0, rightmost = 0;
    for (int c = 1; c <= columns_; ++c)
        if (!IsEmptyColumn(board, c)) {
            if (leftmost == 0) leftmost = c;
            rightmost = c;
        }
    for (int c = leftmost + 1; c < rightmost; ++c)
        if (IsEmptyColumn(board, c)) return true;
    return false;
}

// Deliberately as first written: the first empty column may be a leading
// one, and then nothing moves although a gap remains. So of ten calls in a
// row only the first can act, and only when column 1 holds stones.
bool LiteralSearch::CloseFirstGap(SearchBoard& board) const
{
    if (!HasInnerGap(board)) return false;
    int f = Overflow();
    for (int c = 1; c <= columns_; ++c)
        if (IsEmptyColumn(board, c)) {
            f = c;
            break;
        }
    // The columns shift right starting next to the gap, so each is copied before it is
    // overwritten: stones in columns 1, 2 and 4 end up in 2, 3 and 4. Visited marks travel along
    // with them.
    for (int c = f - 1; c >= 1; --c) board[c + 1] = board[c];
    for (int r = 1; r <= BoardRows; ++r) board[1][r] = SearchCell{};
    return true;
}

void LiteralSearch::ListFirstMoves(tKoList& moves)
{
    SearchBoard& board = boards_[1];
    for (int c = 1; c <= columns_; ++c)
        for (int r = 1; r <= BoardRows; ++r) {
            if (board[c][r].stone == 0) continue;
            // Marks stay set from one Fill() to the next, so a group is listed once, at its first
            // cell in the scan, and its other cells count 0. The marks have to be clear on entry,
            // and the caller clears them afterwards.
            const int count = Fill(board, c, r, board[c][r].stone, 1, columns_);
            if (count >= 2)
                moves.Append(FirstMove{std::uint8_t(c), std::uint8_t(r), std::uint16_t(count), fillMin_, fillMax_});
        }
}

void LiteralSearch::SearchMoves(int d, int column, int row, int depthLeft, int size, int firstColumn, int firstRow,
                                int minColumn, int maxColumn, std::uint8_t compactedBefore, int parentId,
                                bool compaction)
{
    if (size <= 1) return;
    // The recursion writes board d + 2 and higher, so this board keeps its stones while the
    // children are explored.
    SearchBoard& next = boards_[d + 1];
    next = boards_[d];
    ClearVisited(next);
    // The removal leaves its visited marks where the group was while gravity
    // moves only the stones: a stone that falls onto a removed cell's place
    // stays marked, so it starts no child group and stops child fills. This
    // decides which sequences are explored and is kept deliberately.
    const int code = next[column][row].stone;
    // The marks are clear now, so this fill can also take a stone that a leftover mark hid from
    // the count in the caller, as long as it lies within the given columns.
    Fill(next, column, row, code, minColumn, maxColumn);
    for (int c = minColumn; c <= maxColumn; ++c)
        for (int r = 1; r <= BoardRows; ++r)
            if (c >= 1 && c <= columns_ && next[c][r].visited && next[c][r].stone == code) next[c][r].stone = 0;
    Fall(next, minColumn, maxColumn);
    bool compacted = false;
    if (compaction && HasInnerGap(next)) {
        for (int i = 0; i < GapClosings; ++i) CloseFirstGap(next);
        ClearVisited(next);
        compacted = true;
    }
    const int id = ++nextId_;
    results_.Append(SearchNode{std::uint8_t(firstColumn), std::uint8_t(firstRow), depthLeft, CountStones(next),
                               compactedBefore, id, parentId});
    // A node's own flag tells of gaps closed before its move. A gap closed after the move shows up
    // in the children and stays set down the whole branch.
    const std::uint8_t childFlag = compacted ? 1 : compactedBefore;
    if (depthLeft == 0) return;
    // After a compaction the children still scan the removed group's old
    // column numbers; deliberate, as first written.
    for (int c = minColumn; c <= maxColumn; ++c) {
        if (c < 1 || c > columns_) continue;
        for (int r = 1; r <= BoardRows; ++r) {
            if (next[c][r].stone == 0) continue;
            // The range goes to the child by value, since the child's own fills overwrite fillMin_
            // and fillMax_.
            const int count = Fill(next, c, r, next[c][r].stone, 1, columns_);
            if (count >= 2)
                SearchMoves(d + 1, c, r, depthLeft - 1, count, firstColumn, firstRow, fillMin_, fillMax_, childFlag,
                            id, compaction);
        }
    }
}

void LiteralSearch::SearchAll(tKoList& moves, std::uint8_t compactedBefore)
{
    for (int b = 2; b <= SearchBoardCount; ++b) boards_[b] = boards_[1];
    moves.Reset();
    FirstMove move{};
    while (moves.Next(move)) {
        for (bool compaction : {false, true})
            SearchMoves(1, move.column, move.row, FirstDepthLeft, move.size, move.column, move.row, move.minColumn,
                        move.maxColumn, compactedBefore, 0, compaction);
    }
    moves.Clear();
}

MoveChoice LiteralSearch::Choose()
{
    SearchNode best{};
    bool chosen = false;
    int limit = startStones_;
    SearchNode node{};
    // Shorter sequences are read first and the comparison is strict, so a longer one wins only by
    // leaving fewer stones: if one move leaves 4, two moves that leave 4 do not replace it, but
    // two that leave 3 do.
    for (int depthLeft = FirstDepthLeft; depthLeft >= 0; --depthLeft) {
        results_.Reset();
        while (results_.Next(node))
            if (node.depthLeft == depthLeft && node.stonesLeft < limit) {
                best = node;
                limit = node.stonesLeft;
                chosen = true;
            }
    }
    MoveChoice choice;
    if (!chosen) return choice;
    choice.found = true;
    choice.stonesLeft = best.stonesLeft;
    // A sequence whose nodes all needed a gap closed before the first move
    // cannot be played on the real board.
    SearchNode walk = best;
    // The walk goes back toward the first move and stops at a node with no gap closed before it.
    // In phase 2 even the first move is flagged, and its parentId 0 matches no node because ids
    // begin at 1, so the choice stays found but not playable.
    for (int round = 0; round < ParentRounds && walk.compactedBefore; ++round) {
        bool parentFound = false;
        results_.Reset();
        while (results_.Next(node))
            if (node.id == walk.parentId) {
                parentFound = true;
                break;
            }
        if (!parentFound) break;
        walk = node;
    }
    if (!walk.compactedBefore) {
        choice.playable = true;
        choice.column = best.firstColumn;
        choice.row = best.firstRow;
    }
    return choice;
}

LiteralSearchResult LiteralSearch::Run()
{
    startStones_ = 0;
    for (int c = 1; c <= columns_; ++c)
        for (int r = 1; r <= BoardRows; ++r)
            if (real_.Stone(c, r) != 0) ++startStones_;
    nextId_ = 0;
    CopyReal(boards_[1]);
    tKoList moves;
    ListFirstMoves(moves);
    ClearVisited(boards_[1]);
    SearchAll(moves, 0);
    // Phase 2: sequences that start after the first gap is closed.
    CopyReal(boards_[1]);
    if (CloseFirstGap(boards_[1])) {
        ListFirstMoves(moves);
        ClearVisited(boards_[1]);
        SearchAll(moves, 1);
    }
    // Choose() and the count both read the records, so these are cleared only afterwards.
    LiteralSearchResult result{Choose(), results_.Count()};
    results_.Clear();
    return result;
}

}  // namespace

LiteralSearchResult LiteralComputerMove(const BoardGrid& board) { return LiteralSearch(board).Run(); }

}  // namespace klunker
