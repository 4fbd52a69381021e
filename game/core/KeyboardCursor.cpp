/*
 * Moves a cell cursor over the board by key, in columns and rows counted from 1, and stops at the
 * edges instead of wrapping round.
 */
#include "game/core/KeyboardCursor.h"

#include <algorithm>

namespace klunker {

bool KeyboardCursor::Move(Key key)
{
    // Play leaves the cursor alone; false tells the caller that nothing changed.
    if (key == Key::Play) return false;
    // The first key shows where the cursor is before it moves it.
    if (!shown_ && key != Key::First && key != Key::Last) {
        // First and Last skip this step, as their target does not depend on the current column.
        shown_ = true;
        return true;
    }
    shown_ = true;
    switch (key) {
    case Key::Left: column_ = std::max(1, column_ - 1); break;
    case Key::Right: column_ = std::min(columns_, column_ + 1); break;
    case Key::Up: row_ = std::max(1, row_ - 1); break;
    case Key::Down: row_ = std::min(rows_, row_ + 1); break;
    case Key::First: column_ = 1; break;
    case Key::Last: column_ = columns_; break;
    case Key::Play: break;
    }
    return true;
}

void KeyboardCursor::ShowOnAStone(const std::function<bool(int, int)>& hasStone)
{
    shown_ = true;
    // Searches from the bottom row up, left to right; with no stone at all the cursor is shown
    // where it was.
    for (int row = rows_; row >= 1; --row)
        for (int column = 1; column <= columns_; ++column)
            if (hasStone(column, row)) {
                column_ = column;
                row_ = row;
                return;
            }
}

}  // namespace klunker
