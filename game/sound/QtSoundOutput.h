#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "game/sound/SoundOutput.h"

class QSoundEffect;

namespace klunker {

// Sound slots on Qt Multimedia: one QSoundEffect per slot on the default
// output device.
class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    bool Open() override;
    bool Start(int slot, const std::string& file) override;
    void Release(int slot) override;
    bool IsPlaying(int slot) const;

private:
    void DeleteEffects();

    std::array<QSoundEffect*, 16> effects_{};
    std::array<bool, 16> started_{};
};

}  // namespace klunker
