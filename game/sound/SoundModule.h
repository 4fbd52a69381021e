#pragma once

#include <QString>
#include <memory>

#include "game/sound/SoundOutput.h"

namespace klunker {

// The sound output on Qt Multimedia lives in a module of its own
// ("klunker-sound.so"), loaded when the device is first opened: the
// multimedia libraries and the sound server's client (a couple of dozen
// libraries) then cost nothing before the window is on the screen, and
// nothing at all while sounds are off.
class ModuleSoundOutput : public SoundOutput {
public:
    bool Open() override;
    bool Start(int slot, const std::string& file) override;
    void Release(int slot) override;

    // Where the module is looked for: beside the program (the build tree, a
    // folder installed by our setup), then in ../lib/klunker (a system install).
    static QStringList Places();
    // Why the module could not be loaded, after a failed Open(); empty otherwise.
    const QString& loadError() const { return loadError_; }

private:
    bool Load();

    std::unique_ptr<SoundOutput> output_;
    QString loadError_;
};

// The module's one entry point: a new output on Qt Multimedia.
inline constexpr char SoundModuleFactory[] = "klunker_create_sound_output";
using SoundModuleFactoryFunction = SoundOutput* (*)();

}  // namespace klunker
