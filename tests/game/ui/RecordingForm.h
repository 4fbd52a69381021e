#pragma once

#include <QTest>
#include <functional>
#include <vector>

#include "game/ui/BoardGeometry.h"
#include "game/ui/TformMain.h"
#include "tests/game/core/BoardFixture.h"

namespace klunker::test {

// The main window with its waits replaced: each wait records what the play
// area shows at that moment (and may check the screen) instead of sleeping.
class RecordingForm : public TformMain {
public:
    using TformMain::TformMain;

    std::vector<int> waits;
    std::vector<QImage> frames;
    std::function<void()> onWait;

    void Wait(int ms) override
    {
        waits.push_back(ms);
        frames.push_back(PaintBox1()->Surface().copy());
        if (onWait) onWait();
    }

    void ClickCell(int column, int row)
    {
        const QPoint at(CellLeft(board().edition(), column) + 15, CellTop(row) + 14);
        QTest::mouseClick(PaintBox1(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

// A copy of a board's stones on a fixture board, to work out expected pictures.
inline void CopyStones(const Board& from, Board& to)
{
    for (int c = 1; c <= from.OverflowColumn(); ++c)
        for (int r = 1; r <= BoardRows; ++r) to.SetStone(c, r, from.Stone(c, r));
}

// A cell whose group has at least two stones and some stone above it in its
// column, so a removal shows stones falling; column 0 when there is none.
inline std::pair<int, int> FindGroupWithStonesAbove(Board& board)
{
    for (int r = BoardRows; r >= 2; --r)
        for (int c = 1; c <= board.BoardColumns(); ++c)
            if (board.Stone(c, r) != StoneEmpty && board.CountGroup(c, r) >= 2) {
                // Some stone above the group must stay, so something falls.
                board.CountGroup(c, r);
                for (int cc = 1; cc <= board.BoardColumns(); ++cc)
                    for (int rr = 1; rr < BoardRows; ++rr)
                        if (board.Visited(cc, rr + 1) && board.Stone(cc, rr) != StoneEmpty && !board.Visited(cc, rr))
                            return {c, r};
            }
    return {0, 0};
}

}  // namespace klunker::test
