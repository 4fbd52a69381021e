#include "game/ui/KeyboardPlay.h"

#include <optional>

#include "game/ui/BoardAccessible.h"
#include "game/ui/BoardGeometry.h"
#include "game/settings/GameTexts.h"

namespace klunker {

namespace {
std::optional<KeyboardCursor::Key> CursorKey(int key)
{
    using Key = KeyboardCursor::Key;
    switch (key) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::First;
    case Qt::Key_End: return Key::Last;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Play;
    default: return std::nullopt;
    }
}

QRect CellArea(const Edition& edition, int column, int row)
{
    return QRect(CellLeft(edition, column), CellTop(row), CellWidth, RowPitch);
}
}  // namespace

KeyboardPlay::KeyboardPlay(const Edition& edition, PaintBox& paintBox, Game& game, std::function<void(int x, int y)> click)
    : edition_(edition), paintBox_(paintBox), game_(game), click_(std::move(click)), keyboard_(edition.BoardColumns, BoardRows)
{
    paintBox_.setCells({edition_.BoardColumns, BoardRows,
                        [this](int column, int row) {
                            return GameTextOf(GameText::Cell)
                                .arg(StoneName(game_.board().Stone(column, row)))
                                .arg(column)
                                .arg(row);
                        },
                        [this](int column, int row) { return CellArea(edition_, column, row); }});
}

// Space and Enter play the cell exactly as a click in its middle would;
// before any arrow they show the cursor on a stone, and at a level's end
// they start the next level.
bool KeyboardPlay::Key(int key)
{
    const std::optional<KeyboardCursor::Key> cursorKey = CursorKey(key);
    if (!cursorKey) return false;
    if (*cursorKey == KeyboardCursor::Key::Play) {
        if (game_.State() == gsWaitNextLevel) {  // "Click or press Space to enter the next level"
            game_.Click(0, 0, 0, 0);
            return true;
        }
        if (!keyboard_.CanPlay()) {
            keyboard_.ShowOnAStone([this](int column, int row) { return game_.board().Stone(column, row) != StoneEmpty; });
            ShowCell();
            return true;
        }
        const QRect cell = CellArea(edition_, keyboard_.column(), keyboard_.row());
        click_(cell.left() + CellWidth / 2, cell.top() + RowPitch / 2);
        return true;
    }
    keyboard_.Move(*cursorKey);
    ShowCell();
    return true;
}

void KeyboardPlay::ShowCell()
{
    paintBox_.ShowFocusCell(keyboard_.column(), keyboard_.row(), CellArea(edition_, keyboard_.column(), keyboard_.row()));
}

// The board's description is the message on it now; a reader hears each new one.
void KeyboardPlay::Announce(const std::string& text)
{
    paintBox_.setAccessibleDescription(QString::fromStdString(text));
    ReportBoardMessage(&paintBox_);
}

void KeyboardPlay::ReportFocusStone()
{
    if (!keyboard_.shown()) return;
    const int stone = game_.board().Stone(keyboard_.column(), keyboard_.row());
    if (stone == focusStone_) return;
    focusStone_ = stone;
    ReportFocusCellChanged(&paintBox_);
}

}  // namespace klunker
