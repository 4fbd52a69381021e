#pragma once

#include <functional>

namespace klunker {

// Play without a mouse: a cell of the board that the arrow keys move and that
// Space or Enter plays as a click on it would. It shows nothing before the
// first move, so a mouse player never meets it.
class KeyboardCursor {
public:
    enum class Key { Left, Right, Up, Down, First, Last, Play };

    KeyboardCursor(int columns, int rows) : columns_(columns), rows_(rows), row_(rows) {}

    // True when the cursor moved or showed itself; Play never moves it.
    bool Move(Key key);
    // A cell to play: only once the cursor is shown.
    bool CanPlay() const { return shown_; }
    // Space or Enter before any arrow: the cursor shows on the lowest stone
    // of the first column that has one (`hasStone(column, row)`), so that
    // the next press plays a real group; the bottom left on an empty board.
    void ShowOnAStone(const std::function<bool(int column, int row)>& hasStone);

    bool shown() const { return shown_; }
    int column() const { return column_; }
    int row() const { return row_; }

private:
    int columns_, rows_;
    int column_ = 1;  // where new columns come in
    int row_;         // the bottom row
    bool shown_ = false;
};

}  // namespace klunker
