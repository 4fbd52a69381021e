// The main window for players without sight of colour or without a mouse:
// the board as a screen reader's table, keyboard play, symbols on stones.
#include <QAccessible>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "game/settings/GameTexts.h"
#include "game/settings/LanguageTable.h"
#include "game/settings/Settings.h"
#include "game/ui/StoneSymbols.h"
#include "tests/game/ui/RecordingForm.h"

using namespace klunker;
using namespace klunker::test;

namespace {

// A cell in a group of two or more of one colour, side by side.
std::pair<int, int> CellOfAPair(const Board& board)
{
    // Goes from the bottom row upwards and returns the left cell of the pair. The column stops one
    // short of the last because each cell is compared with its right neighbour.
    for (int row = BoardRows; row >= 1; --row)
        for (int column = 1; column < board.edition().BoardColumns; ++column)
            if (board.Stone(column, row) != 0 && board.Stone(column, row) == board.Stone(column + 1, row)) return {column, row};
    // No pair found; columns count from 1, so callers can test for a column above 0.
    return {0, 0};
}

// sendEvent delivers the press directly instead of queueing it, so the window has handled the key
// when this returns.
void Key(QWidget& window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

TEST(Access, TheBoardIsATableOfCellsNamedByStoneAndPlace)
{
    // Has to come before the form is built and the names are asked for: the expected texts below
    // are the English ones.
    WriteSetting("sprache", "2");
    RecordingForm form(StandardEdition, 4);
    form.show();
    QCoreApplication::processEvents();
    form.StartPlaying();
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form.PaintBox1());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Board"));
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->columnCount(), 16);
    EXPECT_EQ(board->childCount(), 160);
    // Indexed by the stone code that Board::Stone returns, with 0 for an empty cell.
    const char* colours[] = {"empty", "gold", "red", "blue", "grey"};
    for (const auto& [column, row] : {std::pair{1, 10}, std::pair{16, 10}, std::pair{5, 1}}) {
        // The accessibility table counts rows and columns from 0, the board from 1.
        QAccessibleInterface* cell = table->cellAt(row - 1, column - 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        const int stone = form.board().Stone(column, row);
        EXPECT_EQ(cell->text(QAccessible::Name),
                  QStringLiteral("%1, column %2, row %3").arg(QLatin1String(colours[stone])).arg(column).arg(row));
        // Children are numbered row by row: column 5, row 1 is child 4, and column 16, row 10 is 9
        // * 16 + 15 = 159, the last of the 160.
        EXPECT_EQ(board->indexOfChild(cell), (row - 1) * 16 + column - 1);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row - 1);
    }
    WriteSetting("sprache", "1");
}

// Arrows and Space play a group exactly as a click in the cell does: the
// same board, score and sounds follow.
TEST(Access, AGroupPlayedByKeysIsPlayedAsByAClick)
{
    WriteSetting("sprache", "1");
    // The same edition and seed give both forms the same board, so any later difference comes from
    // the way of playing.
    RecordingForm byMouse(StandardEdition, 11), byKeys(StandardEdition, 11);
    for (RecordingForm* form : {&byMouse, &byKeys}) {
        form->show();
        QCoreApplication::processEvents();
        form->StartPlaying();
    }
    const auto [column, row] = CellOfAPair(byKeys.board());
    ASSERT_GT(column, 0) << "the seed's board has a pair";

    // The first Space shows the cursor on the lowest stone of the first column that has one, and plays nothing.
    int firstColumn = 0, firstRow = 0;
    for (int r = BoardRows; r >= 1 && !firstColumn; --r)
        for (int c = 1; c <= 16 && !firstColumn; ++c)
            if (byKeys.board().Stone(c, r) != StoneEmpty) firstColumn = c, firstRow = r;
    Key(byKeys, Qt::Key_Space);
    EXPECT_EQ(byKeys.PaintBox1()->focusColumn(), firstColumn);
    EXPECT_EQ(byKeys.PaintBox1()->focusRow(), firstRow);
    EXPECT_TRUE(byKeys.sounds.empty()) << "the first press only shows the cursor";
    // Row 10 is the bottom row, so Down raises the row number. If the cursor already stands there,
    // no key is pressed.
    for (int r = firstRow; r < BoardRows; ++r) Key(byKeys, Qt::Key_Down);
    Key(byKeys, Qt::Key_Home);
    EXPECT_EQ(byKeys.PaintBox1()->focusColumn(), 1);
    EXPECT_EQ(byKeys.PaintBox1()->focusRow(), 10);
    Key(byKeys, Qt::Key_End);
    EXPECT_EQ(byKeys.PaintBox1()->focusColumn(), 16);
    Key(byKeys, Qt::Key_Home);
    // Home has put the cursor at column 1, row 10, so column - 1 presses of Right and 10 - row of
    // Up reach the cell. For column 4, row 8 that is three and two.
    for (int c = 1; c < column; ++c) Key(byKeys, Qt::Key_Right);
    for (int r = 10; r > row; --r) Key(byKeys, Qt::Key_Up);
    ASSERT_EQ(byKeys.PaintBox1()->focusColumn(), column);
    ASSERT_EQ(byKeys.PaintBox1()->focusRow(), row);
    // The cursor is visible by now, so this Space plays the group instead of just showing the
    // cursor.
    Key(byKeys, Qt::Key_Space);
    byMouse.ClickCell(column, row);

    EXPECT_EQ(byKeys.game().vars().Score, byMouse.game().vars().Score);
    EXPECT_EQ(byKeys.sounds, byMouse.sounds);
    // Without this, two forms that both played nothing would pass the comparisons as equal.
    EXPECT_FALSE(byKeys.sounds.empty()) << "the group was played";
    for (int c = 1; c <= 16; ++c)
        for (int r = 1; r <= BoardRows; ++r) ASSERT_EQ(byKeys.board().Stone(c, r), byMouse.board().Stone(c, r)) << c << "," << r;
}

TEST(Access, EachColourHasASymbolOfItsOwnShownOnlyWhenChosen)
{
    std::vector<QImage> symbols;
    for (int colour = 1; colour <= 4; ++colour) {
        // A transparent ground leaves the symbol's shape in the alpha channel, which the
        // comparison below reads without looking at colour.
        QImage symbol(40, 40, QImage::Format_ARGB32);
        symbol.fill(Qt::transparent);
        QPainter p(&symbol);
        DrawStoneSymbol(p, colour, QPointF(20, 20), 28);
        p.end();
        symbols.push_back(symbol);
    }
    for (std::size_t a = 0; a < symbols.size(); ++a)
        for (std::size_t b = a + 1; b < symbols.size(); ++b) {
            int differing = 0;
            // Counts the pixels that one symbol covers and the other does not, taking alpha above
            // 128 as covered. Two symbols of the same shape in different hues would give 0.
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) differing += (qAlpha(symbols[a].pixel(x, y)) > 128) != (qAlpha(symbols[b].pixel(x, y)) > 128);
            EXPECT_GT(differing, 60) << "colours " << a + 1 << " and " << b + 1 << " differ in shape, not hue alone";
        }

    WriteSetting("symbole", "");
    StonePictures pictures;
    const QImage plain = pictures.Picture(2);
    pictures.setSymbols(true);
    EXPECT_NE(pictures.Picture(2), plain);
    // A newly made StonePictures has its symbols off and so supplies the plain picture 6 to
    // compare with.
    EXPECT_NE(pictures.Picture(6), StonePictures().Picture(6)) << "a shrinking stone keeps its symbol";
    pictures.setSymbols(false);
    EXPECT_EQ(pictures.Picture(2), plain) << "off: the pictures as they always were";

    RecordingForm form(PremiumEdition, 3);
    form.show();
    QCoreApplication::processEvents();
    QAction* item = form.menu().Item("Symbole1");
    EXPECT_FALSE(item->isChecked()) << "off by default";
    EXPECT_EQ(item->text(), QStringLiteral("S&ymbole auf Steinen"));
    // Each trigger flips the item and stores the new state at once, so the two calls leave first
    // "1", then "0".
    item->trigger();
    EXPECT_EQ(ReadSetting("symbole"), "1") << "stored beside the other settings";
    item->trigger();
    EXPECT_EQ(ReadSetting("symbole"), "0");
}

}  // namespace
