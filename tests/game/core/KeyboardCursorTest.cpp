/*
 * Checks that the keyboard cursor stays hidden and cannot play until a first arrow shows it, and
 * that its moves then stop at the edges of a 16 by 10 board.
 */
#include <gtest/gtest.h>

#include "game/core/KeyboardCursor.h"

using namespace klunker;

namespace {

using Key = KeyboardCursor::Key;

TEST(KeyboardCursor, ShowsItselfFirstThenMovesInsideTheBoard)
{
    KeyboardCursor cursor(16, 10);
    EXPECT_FALSE(cursor.CanPlay()) << "Space before any arrow plays nothing";
    EXPECT_FALSE(cursor.Move(Key::Play));
    const struct {
        Key key;
        int column, row;
    } steps[] = {
        {Key::Right, 1, 10},  // the first arrow only shows it, bottom left
        {Key::Right, 2, 10}, {Key::Up, 2, 9},    {Key::Down, 2, 10}, {Key::Down, 2, 10},
        {Key::Left, 1, 10},  {Key::Left, 1, 10}, {Key::Last, 16, 10}, {Key::Right, 16, 10},
        {Key::First, 1, 10},
    };
    for (const auto& step : steps) {
        // Move() returns true even where an edge stops it, as with the second Down in row 10.
        EXPECT_TRUE(cursor.Move(step.key));
        EXPECT_EQ(cursor.column(), step.column);
        EXPECT_EQ(cursor.row(), step.row);
    }
    EXPECT_TRUE(cursor.CanPlay());
    for (int i = 0; i < 12; ++i) cursor.Move(Key::Up);
    EXPECT_EQ(cursor.row(), 1);
}

}  // namespace
