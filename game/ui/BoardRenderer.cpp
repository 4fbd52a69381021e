#include "game/ui/BoardRenderer.h"

#include <QPainter>

#include "game/ui/BoardGeometry.h"

namespace klunker {

BoardRenderer::BoardRenderer(const Edition& edition, const StonePictures& pictures)
    : edition_(edition), pictures_(pictures)
{
}

void BoardRenderer::DrawStone(QImage& target, int code, int column, int row) const
{
    const QImage& picture = pictures_.Picture(code);
    if (picture.isNull()) return;
    QPainter p(&target);
    p.drawImage(CellLeft(edition_, column), CellTop(row), picture, StonePictureX, StonePictureY, StoneDrawWidth,
                StoneDrawHeight);
}

void BoardRenderer::RebuildBoardImage(QImage& target, const BoardGrid& board) const
{
    target.fill(Qt::black);
    QPainter p(&target);
    for (int c = edition_.BoardColumns; c >= 1; --c) {
        for (int r = BoardRows; r >= 1; --r) {
            const QImage& picture = pictures_.Picture(board.Stone(c, r));
            if (picture.isNull()) continue;
            p.drawImage(CellLeft(edition_, c), CellTop(r), picture, StonePictureX, StonePictureY, StoneDrawWidth,
                        StoneDrawHeight);
        }
    }
}

}  // namespace klunker
