#pragma once

#include <array>
#include <memory>
#include <functional>
#include <string>

class QWidget;

#include "game/sound/SoundOutput.h"

namespace klunker {

// The sound player: up to 16 sounds at once, each in a slot of its own. A
// slot goes free -> used (PlayFile) -> finished (its sound stopped) -> free
// (released by the next PlayFile).
class TKoDirectSound {
public:
    static constexpr int SlotCount = 16;

    explicit TKoDirectSound(std::unique_ptr<SoundOutput> output);

    // False when the device cannot be opened; the player then stays silent.
    bool OpenDevice();
    void PlayFile(const std::string& fileName);

    void ReleaseFinished();
    int FirstFreeSlot() const;  // 1..16, or 0 when all are in use
    void SlotStopped(int slot);

    bool IsFree(int slot) const { return free_[Index(slot)]; }
    bool IsFinished(int slot) const { return finished_[Index(slot)]; }

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }

    std::unique_ptr<SoundOutput> output_;
    bool opened_ = false;
    std::array<bool, SlotCount> free_{};
    std::array<bool, SlotCount> finished_{};
};

// The game's sound effects 1..11 by number, from the program's sounds/ folder.
class GameSound {
public:
    GameSound(TKoDirectSound& player, std::string programFolder);

    // Opens the device; false (and silent for the run) when that fails. Only
    // the first opening is made by OpenAndReport and PlayGameSound.
    bool Open();
    // Opens the device and, when that fails, tells the player once (text 45,
    // caption text 2, in the language of that moment). Only the first call tries.
    void OpenAndReport(QWidget* owner);
    bool tried() const { return tried_; }
    // A sound asked for before the device was opened opens it; a failure
    // found then is told through `reportFailure` (the message of OpenAndReport).
    void PlayGameSound(int number);
    static void Report(QWidget* owner);
    std::function<void()> reportFailure;
    static const char* FileOf(int number);  // nullptr outside 1..11

    bool soundOn = true;       // the menu item "Sounds abspielen"
    bool SoundFailed = false;

private:
    TKoDirectSound& player_;
    std::string programFolder_;
    bool tried_ = false;
};

}  // namespace klunker
