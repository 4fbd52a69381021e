/*
 * Plays the board's movements frame by frame, drawing on the paint box and calling the given wait
 * function between frames. Each method returns only when its movement has ended, so the pace rests
 * on that function. What moves is a strip or part of a board image, or a single stone's picture.
 */
#include "game/ui/BoardAnimator.h"

#include <QPainter>

#include "game/ui/BoardGeometry.h"
#include "game/ui/DevicePixels.h"

namespace klunker {

namespace {
constexpr int SlideSteps = 30;
constexpr int SlideWaitMs = 10;
constexpr int DropInSteps = 10;
constexpr int DropInStepHeight = 25;
constexpr int DropInWaitMs = 25;
constexpr int DropInSlowFrom = 8;  // the last frames linger a little longer
constexpr int FallWaitMs = 40;
constexpr int BounceSteps = 5;
constexpr int BounceStepHeight = 3;
constexpr int BounceWaitMs = 10;
// Height of the column part from row r down, the bottom stone's overhang included.
constexpr int ColumnPartHeight(int row) { return 323 - RowPitch * row; }
}  // namespace

BoardAnimator::BoardAnimator(PaintBox& paintBox, const BoardRenderer& renderer, WaitFunction wait)
    : paintBox_(paintBox), renderer_(renderer), wait_(std::move(wait))
{
}

void BoardAnimator::PushSlide(const QImage& boardImage, int firstEmpty)
{
    const int stripLeft = CellLeft(renderer_.edition(), 1) - 1;
    // Covers the columns before the empty one: with firstEmpty 4, three cells. It moves right one
    // pixel a frame, 30 in all.
    const QRect strip(stripLeft, 0, (firstEmpty - 1) * CellWidth, paintBox_.designSize().height());
    for (int j = 1; j <= SlideSteps; ++j) {
        paintBox_.Draw(boardImage, QPoint(stripLeft + j, 0), strip);
        wait_(SlideWaitMs);
    }
}

void BoardAnimator::PushDropIn(const QImage& newBoard)
{
    const QRect strip(0, 0, CellLeft(renderer_.edition(), 1) + CellWidth, paintBox_.designSize().height());
    for (int j = 1; j <= DropInSteps; ++j) {
        // The offset runs from -225 in frame 1 to 0 in frame 10, where the strip sits in place.
        // Frames 8 to 10 wait twice, 50 ms each.
        paintBox_.Draw(newBoard, QPoint(0, j * DropInStepHeight - DropInSteps * DropInStepHeight), strip);
        wait_(DropInWaitMs);
        if (j >= DropInSlowFrom) wait_(DropInWaitMs);
    }
}

void BoardAnimator::Fall(const QImage& boardImage, int column, int row, int colour)
{
    const QImage& picture = renderer_.pictures().Picture(colour);
    if (colour < StoneGold || colour > StoneGrey || picture.isNull()) return;
    for (int j = 1; j <= row; ++j) {
        paintBox_.Draw(picture, QPoint(CellLeft(renderer_.edition(), column), CellTop(j)));
        wait_(FallWaitMs);
        // Wipes the stone before the next frame; after the last one the board is left without it.
        paintBox_.Show(boardImage);
    }
}

void BoardAnimator::Bounce(const BoardGrid& board, int column, int row)
{
    QImage a = paintBox_.NewSurface();
    renderer_.RebuildBoardImage(a, board);
    const QRect part(CellLeft(renderer_.edition(), column), CellTop(row), CellWidth, ColumnPartHeight(row));
    // Copied out before the part is painted black, as both use the same image.
    const QImage s = PartOf(a, part);
    QPainter(&a).fillRect(part, Qt::black);
    paintBox_.Show(a);
    auto frame = [&](int y) {
        // Each frame starts from a fresh copy, so the column's earlier position leaves no trace.
        QImage b = a.copy();
        QPainter(&b).drawImage(part.left(), y, s);
        paintBox_.Show(b);
        wait_(BounceWaitMs);
    };
    // Down in steps of 3 to 15 below, then up through 12, 9, 6 and 3 to 0, so the column ends
    // where it began.
    for (int j = 1; j <= BounceSteps; ++j) frame(CellTop(row) + BounceStepHeight * j);
    for (int j = 1; j <= BounceSteps; ++j) frame(CellTop(row) + BounceSteps * BounceStepHeight - BounceStepHeight * j);
}

}  // namespace klunker
