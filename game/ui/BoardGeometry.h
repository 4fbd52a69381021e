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

// The computer plays its move as a click at this pixel (the cell's column x
// 30, row x 29), which the hit test maps back to the cell in both editions;
// the recording keeps it as it keeps a player's click.
constexpr int ComputerClickX(int column) { return column * CellWidth; }
constexpr int ComputerClickY(int row) { return row * RowPitch; }
// The line the cash-in's numbers appear on, over the paid column.
constexpr int CashInPopupX(int column) { return column * CellWidth; }
inline constexpr int CashInPopupY = 305;

struct BoardHit {
    int column = 0;
    int row = 0;
    bool valid = false;
};

BoardHit HitTest(const Edition& e, int x, int y);

}  // namespace klunker
