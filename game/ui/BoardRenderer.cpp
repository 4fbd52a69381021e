/*
 * Copies stone pictures into a board image, one cell at a time or the whole grid. Both ways look
 * the picture up by its code, cut out the part ShownPart gives and place it by the edition's cell
 * geometry.
 */
#include "game/ui/BoardRenderer.h"

#include <QPainter>

#include "game/ui/BoardGeometry.h"
#include "game/ui/DevicePixels.h"

namespace klunker {

BoardRenderer::BoardRenderer(const Edition& edition, const StonePictures& pictures)
    : edition_(edition), pictures_(pictures)
{
}

// The part of a stone picture a cell shows, in the picture's pixels.
QRectF BoardRenderer::ShownPart(const QImage& picture)
{
    return PixelsOf(picture, QRect(StonePictureX, StonePictureY, StoneDrawWidth, StoneDrawHeight));
}

void BoardRenderer::DrawStone(QImage& target, int code, int column, int row) const
{
    const QImage& picture = pictures_.Picture(code);
    // A code without a picture leaves the cell as it was.
    if (picture.isNull()) return;
    QPainter p(&target);
    p.drawImage(QPointF(CellLeft(edition_, column), CellTop(row)), picture, ShownPart(picture));
}

void BoardRenderer::RebuildBoardImage(QImage& target, const BoardGrid& board) const
{
    target.fill(Qt::black);
    QPainter p(&target);
    for (int c = edition_.BoardColumns; c >= 1; --c) {
        // Going upwards matters: row 2 covers pixels 58 to 90 and row 3 starts at 87, so the upper
        // stone has to be drawn later.
        for (int r = BoardRows; r >= 1; --r) {
            const QImage& picture = pictures_.Picture(board.Stone(c, r));
            if (picture.isNull()) continue;
            p.drawImage(QPointF(CellLeft(edition_, c), CellTop(r)), picture, ShownPart(picture));
        }
    }
}

}  // namespace klunker
