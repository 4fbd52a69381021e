#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "game/core/BoardGrid.h"

namespace klunker {

// What the game did, as steps the window shows in order. The game changes
// its state at once and never waits or draws; each step that shows the board
// carries the board as it was at that step, so the window only draws the
// difference between two states. Frames draw the effects as they are when
// the steps are played: the game hands its steps over before it ages or
// removes an effect.
namespace step {

// The effects over the board picture as it is.
struct Frame {};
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

}  // namespace step

using BoardStep = std::variant<step::Frame, step::Stage, step::Wait, step::Settled, step::Rebuild, step::Paint,
                               step::PushSlide, step::PushDropIn, step::Fall, step::Bounce, step::LabelGroup, step::Sound>;
using StepList = std::vector<BoardStep>;

}  // namespace klunker
