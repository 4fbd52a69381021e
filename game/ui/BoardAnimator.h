#pragma once

#include <QImage>
#include <functional>

#include "game/ui/BoardRenderer.h"
#include "game/ui/PaintBox.h"

namespace klunker {

// The short animations of a push and of a dropped stone. Each frame goes to the
// play area and is followed by a blocking wait, so the animation runs inside
// the board operation that started it.
class BoardAnimator {
public:
    using WaitFunction = std::function<void(int ms)>;

    BoardAnimator(PaintBox& paintBox, const BoardRenderer& renderer, WaitFunction wait);

    // The columns left of the first empty column slide one cell to the right (old picture).
    void PushSlide(const QImage& boardImage, int firstEmpty);
    // The new column 1 drops in from above; `newBoard` is the board with it.
    void PushDropIn(const QImage& newBoard);
    // A stone of `colour` falls through rows 1..row of `column`.
    void Fall(const QImage& boardImage, int column, int row, int colour);
    // The column from the landed stone down dips by up to 15 pixels and springs back.
    void Bounce(const BoardGrid& board, int column, int row);

private:
    PaintBox& paintBox_;
    const BoardRenderer& renderer_;
    WaitFunction wait_;
};

}  // namespace klunker
