#include "game/sound/QtSoundOutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace klunker {

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() = default;  // the effects are children of this object

void QtSoundOutput::DeleteEffects()
{
    for (QSoundEffect*& effect : effects_) {
        delete effect;
        effect = nullptr;
    }
    started_.fill(false);
}

bool QtSoundOutput::Open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    DeleteEffects();  // a second opening starts afresh
    if (device.isNull()) return false;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        auto* effect = new QSoundEffect(device, this);
        effect->setVolume(1.0);
        // The end of a sound, or a file that turned out not to play, stops the slot.
        connect(effect, &QSoundEffect::playingChanged, this, [this, effect, slot, i] {
            if (!effect->isPlaying() && started_[i] && stopped) stopped(slot);
        });
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect, slot, i] {
            if (effect->status() == QSoundEffect::Error && started_[i] && stopped) stopped(slot);
        });
        effects_[i] = effect;
    }
    return true;
}

bool QtSoundOutput::Start(int slot, const std::string& file)
{
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    QSoundEffect* effect = effects_[i];
    const QString path = QString::fromStdString(file);
    if (!effect || !QFileInfo(path).isFile()) return false;
    started_[i] = true;
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();  // starts as soon as the file is loaded
    return effect->status() != QSoundEffect::Error;
}

void QtSoundOutput::Release(int slot)
{
    const std::size_t i = static_cast<std::size_t>(slot - 1);
    started_[i] = false;
    if (effects_[i]) effects_[i]->stop();
}

}  // namespace klunker

namespace klunker {

bool QtSoundOutput::IsPlaying(int slot) const
{
    const QSoundEffect* effect = effects_[static_cast<std::size_t>(slot - 1)];
    return effect && effect->isPlaying();
}

}  // namespace klunker
