#pragma once

#include <functional>
#include <string>

namespace klunker {

// Where the game's sounds go: one playback channel per slot. The real one is
// Qt Multimedia; tests use a fake.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False when there is no device to play on.
    virtual bool Open() = 0;
    // Reads the WAV file and starts it once in `slot`; false when it cannot
    // (a missing or broken file): nothing plays then.
    virtual bool Start(int slot, const std::string& file) = 0;
    // Stops the slot's sound and lets go of it.
    virtual void Release(int slot) = 0;

    // Called on the window thread when a slot's sound has stopped.
    std::function<void(int slot)> stopped;
};

}  // namespace klunker
