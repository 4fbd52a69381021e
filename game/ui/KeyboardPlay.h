#pragma once

#include <functional>
#include <string>

#include "game/core/Edition.h"
#include "game/core/Game.h"
#include "game/core/KeyboardCursor.h"
#include "game/ui/PaintBox.h"

namespace klunker {

// The play area for players without sight of colour or without a mouse:
// the board told to a screen reader as a table of cells, the messages on it
// as its description, and play by the keyboard's cell.
class KeyboardPlay {
public:
    // `click` plays a point of the play area as the mouse would.
    KeyboardPlay(const Edition& edition, PaintBox& paintBox, Game& game, std::function<void(int x, int y)> click);

    // A key of keyboard play, played: false for any other key.
    bool Key(int key);
    // A message on the board as it appears, for a screen reader.
    void Announce(const std::string& text);
    // A stone under the keyboard's cell that changed is told again.
    void ReportFocusStone();

private:
    void ShowCell();

    const Edition& edition_;
    PaintBox& paintBox_;
    Game& game_;
    std::function<void(int x, int y)> click_;
    KeyboardCursor keyboard_;
    int focusStone_ = -1;  // the stone under the keyboard's cell when it was last told
};

}  // namespace klunker
