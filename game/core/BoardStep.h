#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "game/core/BoardGrid.h"
#include "game/core/EffectList.h"
#include "game/core/GameMessage.h"

namespace klunker {

// What the game did, as steps the window shows in order: the only way from
// the game to what the player sees and hears. The game changes its state at
// once and never waits, draws or asks for words; each step that shows the
// board carries the board as it was at that step, each change of the effects
// or the pause carries their new state, so a list read alone tells the whole
// story and the window only draws the difference between two states.
namespace step {

// The effects over the board picture as they are now (the last Effects step).
struct Frame {};
// The effects on the board from here on.
struct Effects {
    std::vector<Effect> effects;
};
// The game is paused (the pause picture instead of the board) or runs again.
struct Pause {
    bool paused;
};
// A stage of a removal: a frame, then the picture of `board`, then the play area.
struct Stage {
    BoardGrid board;
};
// The window blocks for `ms`, after what was drawn reached the screen.
struct Wait {
    int ms;
};
// The stones settled: the picture of `board`, the play area, a frame.
struct Settled {
    BoardGrid board;
};
// The picture of `board`, not yet shown.
struct Rebuild {
    BoardGrid board;
};
// The play area from the picture and the effects, or the pause picture.
struct Paint {};
// A push: the columns 1..firstEmpty-1 slide right (old picture) ...
struct PushSlide {
    int firstEmpty;
};
// ... then the new column 1 of `board` drops in; `board` becomes the picture.
struct PushDropIn {
    BoardGrid board;
};
// A stone of `colour` falls through rows 1..row of `column` ...
struct Fall {
    int column, row, colour;
};
// ... and the column below it dips and springs back on `board`.
struct Bounce {
    int column, row;
    BoardGrid board;
};
// The group's size on each of its cells, in the picture.
struct LabelGroup {
    std::vector<std::pair<int, int>> cells;
    int size;
};
// Sound effect `number` starts.
struct Sound {
    int number;
};
// The display bar's numbers.
struct Score {
    int score;
};
struct ColumnCount {
    int columns;
};
struct TargetColumns {
    int columns;
};
// The level label: "Level 3", or the DeathMatch's name.
struct LevelLabel {
    bool deathMatch;
    int level;
};
// The largest gold group on the board and what it is worth.
struct BestPick {
    int size, points;
};
// The free columns, in the colour of the warning they carry.
enum class Alert { None, Orange, Red };
struct FreeColumns {
    int count;
    Alert colour;
};
// Told to those who do not see the board (a screen reader), the parts one after the other.
struct Announce {
    std::vector<GameMessage> parts;
};
// The input that came in meanwhile is taken now: clicks are ignored while a
// push runs, a key w runs a nested advance. The one place where the game
// lets the player in between two of its steps.
struct PendingInput {};

}  // namespace step

using BoardStep = std::variant<step::Frame, step::Effects, step::Pause, step::Stage, step::Wait, step::Settled,
                               step::Rebuild, step::Paint, step::PushSlide, step::PushDropIn, step::Fall, step::Bounce,
                               step::LabelGroup, step::Sound, step::Score, step::ColumnCount, step::TargetColumns,
                               step::LevelLabel, step::BestPick, step::FreeColumns, step::Announce, step::PendingInput>;
using StepList = std::vector<BoardStep>;

}  // namespace klunker
