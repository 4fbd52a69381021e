#pragma once

#include <functional>

namespace klunker {

// What an animation waits with between its frames: it blocks for ms
// milliseconds after what was drawn has reached the screen, so an animation
// runs inside the handler that started it. The window sleeps; a test records
// the frame instead.
using FrameClock = std::function<void(int ms)>;

// The window's clock: the thread sleeps, and nothing is handled meanwhile.
FrameClock SleepingClock();

}  // namespace klunker
