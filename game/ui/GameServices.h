#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/halloffame/HighscoreFiles.h"
#include "game/sound/SoundOutput.h"
#include "game/ui/FrameClock.h"

class QWidget;

namespace klunker {

// The outside services the main window starts with. Empty members get the
// real ones (Qt Multimedia, the language dialog); tests put in their own.
struct GameServices {
    std::unique_ptr<SoundOutput> soundOutput;
    // Asks the player for the language on the first start: 1 German, 2 English.
    std::function<int(QWidget* owner)> askLanguage;
    // The last step of the first showing: the edition's splash window or notice.
    std::function<void(QWidget* owner)> startDialog;
    // Where the hall of fame is kept; beside the program (or the player's data folder) when empty.
    std::optional<HighscoreFiles> highscoreFiles;
    // What the animations wait with between their frames; the thread sleeps when empty.
    FrameClock frameClock = {};
};

}  // namespace klunker
