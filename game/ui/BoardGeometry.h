#pragma once

#include "game/core/Edition.h"

namespace klunker {

// Where the cells of the board sit in the play area, in pixels: the window
// draws with it and turns a click into the cell the game is told of.
inline constexpr int CellWidth = 30;
inline constexpr int RowPitch = 29;          // rows overlap: a stone is 33 high
inline constexpr int StoneDrawWidth = 30;
inline constexpr int StoneDrawHeight = 33;
inline constexpr int StonePictureX = 5;     // drawn part of a stone picture
inline constexpr int StonePictureY = 3;

constexpr int CellLeft(const Edition& e, int column) { return column * CellWidth - e.BoardShiftX; }
constexpr int CellTop(int row) { return row * RowPitch; }

struct BoardHit {
    int column = 0;
    int row = 0;
    bool valid = false;
};

BoardHit HitTest(const Edition& e, int x, int y);

}  // namespace klunker
