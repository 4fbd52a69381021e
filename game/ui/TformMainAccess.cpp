// The main window for players without sight of colour or without a mouse:
// the board told to a screen reader, keyboard play, symbols on the stones.
#include <optional>

#include "game/core/HintGroup.h"
#include "game/ui/BoardAccessible.h"
#include "game/ui/BoardGeometry.h"
#include "game/settings/GameTexts.h"
#include "game/settings/Settings.h"
#include "game/ui/TformMain.h"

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

void TformMain::SetUpAccess()
{
    paintBox1_->setCells({edition_.BoardColumns, BoardRows,
                          [this](int column, int row) {
                              return GameTextOf(GameText::Cell)
                                  .arg(StoneName(game_.board().Stone(column, row)))
                                  .arg(column)
                                  .arg(row);
                          },
                          [this](int column, int row) { return CellArea(edition_, column, row); }});
}

// A key of keyboard play: false for any other key. Space and Enter play the
// cell exactly as a click in its middle would; before any arrow they show
// the cursor on a stone, and at a level's end they start the next level.
bool TformMain::KeyboardPlayKey(int key)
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
            ShowKeyboardCell();
            return true;
        }
        const QRect cell = CellArea(edition_, keyboard_.column(), keyboard_.row());
        PaintBox1MouseDown(cell.left() + CellWidth / 2, cell.top() + RowPitch / 2);
        return true;
    }
    keyboard_.Move(*cursorKey);
    ShowKeyboardCell();
    return true;
}

void TformMain::ShowKeyboardCell()
{
    paintBox1_->ShowFocusCell(keyboard_.column(), keyboard_.row(), CellArea(edition_, keyboard_.column(), keyboard_.row()));
}

// The board's description is the message on it now; a reader hears each new one.
void TformMain::Announce(const std::string& text)
{
    paintBox1_->setAccessibleDescription(QString::fromStdString(text));
    ReportBoardMessage(paintBox1_);
}

// A stone under the keyboard's cell that changed is told again.
void TformMain::ReportFocusStone()
{
    if (!keyboard_.shown()) return;
    const int stone = game_.board().Stone(keyboard_.column(), keyboard_.row());
    if (stone == focusStone_) return;
    focusStone_ = stone;
    ReportFocusCellChanged(paintBox1_);
}

void TformMain::Tipp1Click(bool) { game_.RequestHint(); }

// The outline shows the group; the words go to a screen reader, and "no
// hint" shows on the board too, where there is nothing to outline.
void TformMain::TellHint(bool found, int column, int row, int size, int points)
{
    if (!found) {
        game_.AddEffect({ekFadingMessage, 0, 0, 0, GameTextOf(GameText::NoHint).toStdString(), 1});
        return;
    }
    Announce(GameTextOf(GameText::HintSaid).arg(size).arg(column).arg(row).arg(points).arg(HintCost).toStdString());
}

void TformMain::Symbole1Click(bool on)
{
    pictures_.setSymbols(on);  // the menu stores its check
    RebuildBoardImage();
    PaintBox1Paint();
}

}  // namespace klunker
