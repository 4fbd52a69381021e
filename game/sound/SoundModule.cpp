/*
 * Loads the sound module when the device is first opened and passes the calls on to the output it
 * creates. Until Load has succeeded, Start returns false and Release does nothing. A failed load
 * leaves output_ empty, so the next Open tries again.
 */
#include "game/sound/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace klunker {

QStringList ModuleSoundOutput::Places()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("klunker-sound.so")),
            program.filePath(QStringLiteral("../lib/klunker/klunker-sound.so"))};
}

// Only these two files are ever loaded, by their full paths: nothing from the
// search path or the working folder.
bool ModuleSoundOutput::Load()
{
    if (output_) return true;
    for (const QString& place : Places()) {
        if (!QFileInfo(place).isFile()) continue;
        QLibrary module(QDir::cleanPath(place));  // stays loaded until the program ends
        const auto create = reinterpret_cast<SoundModuleFactoryFunction>(module.resolve(SoundModuleFactory));
        if (!create) {
            loadError_ = module.errorString();
            continue;
        }
        output_.reset(create());
        if (!output_) continue;
        // Reads this object's `stopped` at each call, so the handler may be set or changed after
        // loading.
        output_->stopped = [this](int slot) {
            if (stopped) stopped(slot);
        };
        // Drops the error of a first place when the second one worked.
        loadError_.clear();
        return true;
    }
    // An error from a module that was there but did not load is kept, as it says more than "not
    // found".
    if (loadError_.isEmpty()) loadError_ = QStringLiteral("klunker-sound.so not found");
    return false;
}

bool ModuleSoundOutput::Open() { return Load() && output_->Open(); }

bool ModuleSoundOutput::Start(int slot, const std::string& file) { return output_ && output_->Start(slot, file); }

void ModuleSoundOutput::Release(int slot)
{
    if (output_) output_->Release(slot);
}

}  // namespace klunker
