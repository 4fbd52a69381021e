// The entry point of the sound module (see SoundModule.h).
#include "game/sound/QtSoundOutput.h"
#include "game/sound/SoundModule.h"

extern "C" __attribute__((visibility("default"))) klunker::SoundOutput* klunker_create_sound_output()
{
    return new klunker::QtSoundOutput;
}
