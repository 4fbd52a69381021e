#include <gtest/gtest.h>

#include <QPainter>

#include "game/ui/DevicePixels.h"
#include "game/ui/PaintBox.h"

namespace klunker {
namespace {

QImage Board(QColor colour)
{
    QImage board = NewPicture(QSize(40, 30), 1.0);
    board.fill(colour);
    return board;
}

// The picture on screen is the board with what is drawn over it; the board
// itself is never drawn on, whether it is shown shared or copied.
TEST(PaintBox, ShowsTheBoardWithWhatIsDrawnOverItAndLeavesTheBoardAlone)
{
    PaintBox box(nullptr, QSize(40, 30));
    const QImage board = Board(Qt::blue);
    const QImage untouched = board.copy();

    box.ShowOver(board, nullptr);
    EXPECT_EQ(box.Surface().cacheKey(), board.cacheKey()) << "nothing over it: shared, not copied";

    const auto square = [](QRect r) {
        return [r](QPainter& p) {
            p.fillRect(r, Qt::red);
            return QRegion(r);
        };
    };
    box.ShowOver(board, square(QRect(0, 0, 10, 10)));
    EXPECT_EQ(box.Surface().pixelColor(5, 5), QColor(Qt::red));
    box.ShowOver(board, square(QRect(20, 20, 5, 5)));  // the first square is taken away again
    EXPECT_EQ(box.Surface().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(box.Surface().pixelColor(22, 22), QColor(Qt::red));
    box.ShowOver(board, nullptr);
    EXPECT_EQ(box.Surface(), untouched);

    box.Draw(Board(Qt::green), QPoint(30, 0), QRect(0, 0, 10, 10));  // drawn on the shown picture only
    EXPECT_EQ(box.Surface().pixelColor(35, 5), QColor(Qt::green));
    EXPECT_EQ(board, untouched);
}

TEST(PaintBox, DrawingBeforeAnyBoardStartsOnBlack)
{
    PaintBox box(nullptr, QSize(40, 30));
    box.Draw(Board(Qt::green), QPoint(0, 0), QRect(0, 0, 10, 10));
    EXPECT_EQ(box.Surface().size(), QSize(40, 30));
    EXPECT_EQ(box.Surface().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(box.Surface().pixelColor(20, 20), QColor(Qt::black));
}

}  // namespace
}  // namespace klunker
