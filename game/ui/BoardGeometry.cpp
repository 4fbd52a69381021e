#include "game/ui/BoardGeometry.h"

namespace klunker {

BoardHit HitTest(const Edition& e, int x, int y)
{
    BoardHit hit;
    hit.column = (x + e.BoardShiftX) / CellWidth;
    hit.row = y / RowPitch;
    // Division truncates towards zero, so small negative coordinates land on 0.
    hit.valid = x + e.BoardShiftX >= 0 && y >= 0 && hit.column >= 1 && hit.column <= e.BoardColumns &&
                hit.row >= 1 && hit.row <= BoardRows;
    return hit;
}

}  // namespace klunker
