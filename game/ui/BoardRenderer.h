#pragma once

#include <QImage>

#include "game/core/Board.h"
#include "game/ui/StonePictures.h"

namespace klunker {

// Draws the board's stones into off-screen images.
class BoardRenderer {
public:
    BoardRenderer(const Edition& edition, const StonePictures& pictures);

    // Copies the drawn part of the code's picture to the cell; codes outside 1..12 draw nothing.
    void DrawStone(QImage& target, int code, int column, int row) const;
    // Black, then every stone from the last column to the first and from the
    // bottom row up, so upper stones overlap the top of the stones below.
    void RebuildBoardImage(QImage& target, const BoardGrid& board) const;

    const Edition& edition() const { return edition_; }
    const StonePictures& pictures() const { return pictures_; }

private:
    static QRectF ShownPart(const QImage& picture);

    const Edition& edition_;
    const StonePictures& pictures_;
};

}  // namespace klunker
